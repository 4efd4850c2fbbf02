#pragma once

#include "WembrelCore/panel/PanelScroll.h"

#include <QSet>

#include <utility>

namespace quendle {

// Rows of the Home canvas below the first two appear one by one as it is
// scrolled: animated, unless the user scrolls fast or jumps past them.
class HomeRowReveal {
public:
    static constexpr double fastVelocity = 1600;
    static constexpr double enterSlack = 8;
    static constexpr double rowBudget = 0.2;

    struct Visibility {
        bool shown = false;
        bool animates = false;
        friend bool operator==(const Visibility &, const Visibility &) = default;
    };

    const QSet<int> &revealed() const { return m_revealed; }
    const QSet<int> &instant() const { return m_instant; }
    bool all() const { return m_all; }

    void reset() { *this = HomeRowReveal(); }
    // While editing, every row shows and none animates.
    void beginEditing() { m_all = true; }

    bool isShown(int row) const;
    bool animates(int row) const;
    Visibility visibility(int row, bool editing, bool assistive) const;
    // Returns whether a row was revealed. Rows stay revealed until reset().
    bool update(double offset, double visible, int rows, double velocity);

    // The canvas's own scroll geometry, without the bleed above it.
    static PanelScrollGeometry canvasGeometry(const PanelScrollGeometry &geometry, double bleed);
    // Stagger of a widget by its column within a revealed row.
    static double delay(int column, bool reduceMotion);

    friend bool operator==(const HomeRowReveal &, const HomeRowReveal &) = default;

private:
    QSet<int> m_revealed;
    QSet<int> m_instant;
    bool m_all = false;
};

} // namespace quendle
