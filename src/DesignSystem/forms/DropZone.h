#pragma once

#include <QWidget>

namespace quendle {

class AnimatedValue;

// The look of a drop target: a rounded panel with a dashed border and a tray
// symbol that brightens while something is dragged over it. The owner handles
// the drop and says whether the zone is targeted.
class DropZone : public QWidget {
    Q_OBJECT
public:
    DropZone(const QString &title, const QString &caption, bool targeted, QWidget *parent = nullptr);
    ~DropZone() override;

    bool isTargeted() const { return m_targeted; }
    void setTargeted(bool targeted);
    // 0 at rest, 1 targeted; moves with the spring in between.
    double targetProgress() const;
    QColor fillColor() const;
    QColor borderColor() const;
    QColor symbolColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double cornerRadius = 16;
    static constexpr double spacing = 8;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_title;
    QString m_caption;
    bool m_targeted;
    AnimatedValue *m_progress;
};

} // namespace quendle
