#pragma once

#include <QAbstractButton>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace quendle {

class AnimatedValue;
class DSSegmented;

// One text segment of a segmented control; selected when its value is the
// control's selection.
class DSSegmentedSegment : public QAbstractButton {
    Q_OBJECT
public:
    DSSegmentedSegment(const QString &title, bool prominent, double height, QWidget *parent = nullptr);

    bool isOn() const { return isChecked(); }
    bool isHovered() const { return m_hovered; }
    QColor textColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    bool hitButton(const QPoint &pos) const override;
    // The control decides what is selected, not the click.
    void nextCheckState() override {}

private:
    bool m_prominent;
    double m_height;
    bool m_hovered = false;
};

// A row of text segments in one pill with a highlight that slides to the chosen
// segment. Values are compared as QVariant; the caller owns the selection and
// hears of a choice through selectionChanged.
class DSSegmented : public QWidget {
    Q_OBJECT
public:
    enum class Style { prominent, subtle };
    struct Item {
        QVariant value;
        QString title;
    };

    DSSegmented(const QList<Item> &items, const QVariant &selection, Style style, QWidget *parent = nullptr);
    ~DSSegmented() override;

    QVariant selection() const { return m_selection; }
    // Takes the caller's value; the highlight slides when the control is shown.
    void setSelection(const QVariant &value);
    QList<DSSegmentedSegment *> segments() const { return m_segments; }
    // The highlight's rectangle now (empty when no segment is selected).
    QRectF highlightRect() const;
    double controlHeight() const { return m_style == Style::prominent ? 28 : 24; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selectionChanged(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    int selectedIndex() const;
    void moveHighlight(bool animated);

    QList<Item> m_items;
    QVariant m_selection;
    Style m_style;
    QList<DSSegmentedSegment *> m_segments;
    AnimatedValue *m_left;
    AnimatedValue *m_width;
    bool m_placed = false;
};

} // namespace quendle
