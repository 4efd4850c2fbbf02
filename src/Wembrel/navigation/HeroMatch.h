#pragma once

#include "Wembrel/navigation/NavHeroes.h"

#include <QObject>
#include <QWidget>

#include <optional>

namespace quendle {

class NavReport;

// Makes a widget a hero candidate: while a navigation of its owner names it as
// hero or title, both copies fly along one path; at rest it only reports its frame.
class HeroMatch : public QObject {
    Q_OBJECT
public:
    // scale0 none derives the start scale from the two widths.
    static HeroMatch *attach(QWidget *widget, const std::optional<QString> &id, std::optional<double> scale0,
                             QPointF anchor = QPointF(0.5, 0.5));
    // The view operation: fixedScale only moves the copies.
    static HeroMatch *heroMatch(QWidget *widget, const std::optional<QString> &id, bool fixedScale,
                                QPointF anchor = QPointF(0.5, 0.5));

    const std::optional<NavHeroes::Path> &path() const { return m_path; }
    double progress() const { return m_progress; }
    // The transform the element is drawn with, in its own coordinates.
    QTransform transform() const;

    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HeroMatch(QWidget *widget, const std::optional<QString> &id, std::optional<double> scale0, QPointF anchor);

    QWidget *m_widget;
    std::optional<QString> m_id;
    QPointF m_anchor;
    NavReport *m_report = nullptr;
    std::optional<NavHeroes::Path> m_path;
    double m_progress = 1;
};

// A card that marks itself as a container; a clear one draws nothing but still
// gives a container navigation its rectangle.
class HeroBackdrop : public QWidget {
    Q_OBJECT
public:
    HeroBackdrop(const QString &id, bool clear, QWidget *parent = nullptr);
    bool isClear() const { return m_clear; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_clear;
};

// The themed card surface with its 1-point border, for containers that mark themselves.
class NavCardSurface : public QWidget {
    Q_OBJECT
public:
    explicit NavCardSurface(double radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
};

} // namespace quendle
