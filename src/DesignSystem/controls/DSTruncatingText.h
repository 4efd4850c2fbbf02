#pragma once

#include <QWidget>
#include <optional>

#include "WembrelCore/design/TextOverflow.h"

namespace quendle {

// One line of text that shows the longest of its shortened forms that fits (a path
// keeps its ends with the home folder as "~", a file name its extension, prose its
// beginning), and cuts the shortest one when none fits. Whenever it shows less than
// the full text, the full text (or the help text) is its tooltip; screen readers
// always hear the full text (or the help text).
class DSTruncatingText : public QWidget {
    Q_OBJECT
public:
    DSTruncatingText(const QString &text, TextOverflowMode mode, const QFont &font,
                     const std::optional<QString> &help = std::nullopt, const std::optional<QString> &home = std::nullopt,
                     QWidget *parent = nullptr);

    QString text() const { return m_text; }
    std::optional<QString> home() const { return m_home; }
    // The forms to try, longest first.
    QStringList candidates() const { return m_candidates; }
    // What is shown at the current width, and whether it is less than the text.
    QString shownText() const;
    bool isShortened() const;
    void setColor(const QColor &color);

    // The home folder used for paths when none is given: looked up once per process.
    static QString systemHome();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *) override;

private:
    struct Choice {
        QString text;
        bool shortened = false;
    };
    Choice choose() const;
    void updateTooltip();

    QString m_text;
    TextOverflowMode m_mode;
    std::optional<QString> m_help;
    std::optional<QString> m_home;
    QStringList m_candidates;
    std::optional<QColor> m_color;
};

} // namespace quendle
