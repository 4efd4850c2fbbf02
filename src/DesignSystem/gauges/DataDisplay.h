#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QWidget>
#include <optional>

namespace quendle {

class AnimatedValue;
class DSLabel;
class DSSymbol;

// The small read-only views that present values inside cards.
namespace DataDisplay {
// A fraction held to 0...1 (0 and below, and no number, give 0).
double clamped(double value);
// The clamped fraction as a whole percentage, halves away from zero.
int percent(double value);
// "43 percent".
QString spokenPercent(int percent);
} // namespace DataDisplay

// A card's section heading: an optional symbol in the tint and the text, on one line.
class CardLabel : public QWidget {
    Q_OBJECT
public:
    CardLabel(const QString &text, const std::optional<QString> &symbol, const QColor &tint, QWidget *parent = nullptr);

    DSSymbol *symbolView() const { return m_symbol; }
    DSLabel *textView() const { return m_text; }

private:
    DSSymbol *m_symbol = nullptr;
    DSLabel *m_text;
};

// Label and value rows: the label on the left in the secondary colour, the value
// at the trailing edge, 8 points between rows.
class KeyValueList : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString label;
        QString value;
        friend bool operator==(const Row &, const Row &) = default;
    };
    // Where one row's texts stand inside its rectangle.
    struct Line {
        QRectF label;
        QRectF value;
        QString shownLabel;
    };

    explicit KeyValueList(const QList<Row> &rows, QWidget *parent = nullptr);

    const QList<Row> &rows() const { return m_rows; }
    QList<QWidget *> rowViews() const { return m_rowViews; }

    static QFont labelFont();
    static QFont valueFont();
    static double rowHeight();
    // The height of n rows with their gaps.
    static double height(int rows);
    // The width the widest row needs, with its 8-point minimum gap.
    static double idealWidth(const QList<Row> &rows);
    // The label left, the value right, on one baseline; a short row shortens the label.
    static Line line(const Row &row, const QRectF &rect);
    static void paintRow(QPainter &painter, const Row &row, const QRectF &rect);

    static constexpr double spacing = 8;
    static constexpr double minGap = 8;

private:
    QList<Row> m_rows;
    QList<QWidget *> m_rowViews;
};

// A circular percentage gauge with its label in capitals beneath.
class RingGauge : public QWidget {
    Q_OBJECT
public:
    RingGauge(double value, const QString &label, const QColor &tint, double size, QWidget *parent = nullptr);

    // A new value; the arc follows with the live spring unless motion is reduced or
    // the change is below the threshold.
    void setValue(double value);
    double value() const { return m_value; }
    // The arc's fraction as drawn now.
    double presentedFraction() const;
    bool isAnimating() const;

    QString percentText() const;
    QString captionText() const { return m_label.toUpper(); }
    QString label() const { return m_label; }
    double lineWidth() const { return lineWidth(m_size); }
    QFont percentFont() const;
    QRectF ringRect() const;
    QRectF captionRect() const;

    static double lineWidth(double size) { return size >= 44 ? 4 : 3; }
    static double percentSize(double size) { return size >= 44 ? 11 : 9; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QFont captionFont() const;

    double m_value;
    QString m_label;
    QColor m_tint;
    double m_size;
    AnimatedValue *m_arc;
    bool m_changeRecorded = false;
};

// A labelled horizontal bar with its percentage and an optional note at the end of
// the header line.
class LinearMeter : public QWidget {
    Q_OBJECT
public:
    LinearMeter(const QString &label, double value, const std::optional<QString> &note, const QColor &tint,
                QWidget *parent = nullptr);

    // "  43%" after the label.
    QString percentText() const;
    QRectF labelRect() const;
    QRectF percentRect() const;
    // Empty without a note.
    QRectF noteRect() const;
    QRectF barRect() const;
    QRectF fillRect() const;
    static double fillWidth(double value, double barWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double barHeight = 4;
    static constexpr double spacing = 4;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double headerHeight() const;

    QString m_label;
    double m_value;
    std::optional<QString> m_note;
    QColor m_tint;
};

// The colour key of a heat map: "Less", one square per colour, "More".
class HeatLegend : public QWidget {
    Q_OBJECT
public:
    explicit HeatLegend(const QList<QColor> &ramp, QWidget *parent = nullptr);

    QRectF lessRect() const;
    QList<QRectF> squareRects() const;
    QRectF moreRect() const;

    QSize sizeHint() const override;

    static constexpr double spacing = 3;
    static constexpr double square = 10;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double textWidth(const QString &text) const;

    QList<QColor> m_ramp;
};

} // namespace quendle
