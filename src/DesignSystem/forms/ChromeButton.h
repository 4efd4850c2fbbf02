#pragma once

#include <QAbstractButton>

namespace quendle {

// A button of the settings chrome at the large control size: `prominent` is filled
// with the accent colour, `standard` has a bezel, `link` is text only.
class ChromeButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { standard, prominent, link };

    ChromeButton(const QString &title, Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString title() const { return text(); }
    void setMinimumLabelWidth(double width);
    QColor labelColor() const;
    QColor fillColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double controlHeight = 28;
    static constexpr double padding = 14;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    Kind m_kind;
    double m_minLabelWidth = 0;
    bool m_hovered = false;
};

} // namespace quendle
