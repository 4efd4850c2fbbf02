#pragma once

#include <QAbstractButton>
#include <optional>

class QMenu;

namespace quendle {

// The look of a pull-down menu button: a capsule with an optional symbol, the
// title on one line and a small chevron of its own.
class DSMenuLabel : public QAbstractButton {
    Q_OBJECT
public:
    DSMenuLabel(const QString &title, const std::optional<QString> &symbol, bool prominent, QWidget *parent = nullptr);

    bool isProminent() const { return m_prominent; }
    QColor foreground() const;
    QColor fill() const;
    QFont titleFont() const;
    // Where the parts are drawn, for layout checks.
    QRectF symbolRect() const;
    QRectF titleRect() const;
    QRectF chevronRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double labelHeight = 28;
    static constexpr double padding = 12;
    static constexpr double spacing = 4;
    static constexpr double chevronPointSize = 9;

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override;

private:
    double symbolSide() const;
    double chevronSide() const;

    QString m_title;
    std::optional<QString> m_symbol;
    bool m_prominent;
};

// Makes the label open the menu below itself on click, at the label's ideal size.
void dsMenu(DSMenuLabel *label, QMenu *menu);

} // namespace quendle
