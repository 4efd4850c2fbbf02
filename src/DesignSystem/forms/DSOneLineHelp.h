#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace quendle {

// A help text on one line. When it does not fit, it is cut at the end and a small
// question-mark button opens the whole text in a popover below it.
class DSOneLineHelp : public QWidget {
    Q_OBJECT
public:
    DSOneLineHelp(const QString &text, const QColor &color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Whether the whole text fits, so no button is needed.
    bool fits() const;
    // The text as drawn at the current width.
    QString shownText() const;
    QAbstractButton *infoButton() const { return m_button; }
    bool isShowing() const { return m_showing; }
    // The open popover; null while none shows.
    QWidget *popover() const { return m_popover; }
    void openPopover();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double spacing = 4;
    static constexpr double popoverTextWidth = 280;
    static constexpr double popoverPadding = 12;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double textWidth() const;
    double buttonSide() const;
    void layoutButton();

    QString m_text;
    QColor m_color;
    QAbstractButton *m_button;
    QPointer<QWidget> m_popover;
    bool m_showing = false;
};

} // namespace quendle
