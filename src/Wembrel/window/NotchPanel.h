#pragma once

#include <QWidget>

namespace quendle {

// The notch window of one screen: frameless, above other windows, on every
// workspace, transparent outside the notch and without focus until the user
// works in the open panel. Created only by its window controller.
class NotchPanel : public QWidget {
    Q_OBJECT
public:
    explicit NotchPanel(QWidget *parent = nullptr);

    // Whether the window system last reported the panel at least partly visible.
    bool occlusionVisible() const { return m_occlusionVisible; }
    void setOcclusionVisible(bool visible);

    // The region that takes the pointer now, in the panel's coordinates.
    const QRegion &inputRegion() const { return m_inputRegion; }
    void setInputRegion(const QRegion &region) { m_inputRegion = region; }

signals:
    void occlusionChanged();
    // A frame was painted and handed to the window system.
    void frameFlushed();

protected:
    bool event(QEvent *event) override;

private:
    bool m_occlusionVisible = true;
    QRegion m_inputRegion;
};

} // namespace quendle
