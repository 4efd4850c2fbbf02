#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "WembrelCore/calendar/MeetingLink.h"
#include "WembrelCore/design/Brand.h"

namespace quendle {

class DSLabel;
class DSSymbol;
class Overhang;

// A 30-point brand tile (or symbol tile) with an optional status dot that
// overhangs its bottom-right corner. Decorative.
class BrandStatusMark : public QWidget {
    Q_OBJECT
public:
    BrandStatusMark(const std::optional<Brand> &brand, const QString &symbol, const std::optional<QColor> &status,
                    QWidget *parent = nullptr);

    // The dot's circle in the mark's coordinates; empty without a status.
    QRectF dotRect() const;

    static constexpr double side = 30;
    static constexpr double dot = 9;
    static constexpr double ring = 2;
    static constexpr double offset = 2;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<Brand> m_brand;
    QString m_symbol;
    std::optional<QColor> m_status;
    Overhang *m_dot = nullptr;
};

// The label of a "Join" button: the meeting service's logo, then "Join"; read out
// as "Join on" and the service's name. Fonts and colours come from the button.
class JoinLabel : public QWidget {
    Q_OBJECT
public:
    explicit JoinLabel(MeetingLink::Service service, QWidget *parent = nullptr);

    static QString spokenName(MeetingLink::Service service);
    QWidget *icon() const { return m_icon; }
    DSLabel *title() const { return m_title; }

protected:
    void changeEvent(QEvent *) override;

private:
    void follow();

    QWidget *m_icon;
    DSSymbol *m_symbol = nullptr;
    DSLabel *m_title;
};

} // namespace quendle
