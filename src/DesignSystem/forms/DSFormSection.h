#pragma once

#include <QWidget>
#include <optional>

#include "DesignSystem/forms/DSFormFold.h"

class QVBoxLayout;

namespace quendle {

class DSLabel;
class DSWrappingText;

// A titled section of a settings form: header (also the section's scroll anchor),
// its rows in a rounded group, and an optional footer. It folds as a whole on a
// folding page, and tells the rows inside when it is shown whole.
class DSFormSection : public QWidget {
    Q_OBJECT
public:
    DSFormSection(const std::optional<QString> &title, const std::optional<QString> &footer,
                  QWidget *parent = nullptr);

    // Adds one row (a form row, link row or any custom row) to the group.
    void addRow(QWidget *row);

    std::optional<QString> title() const { return m_title; }
    // The header, named by DSFormAnchor::id of the title; null without a title.
    DSLabel *header() const { return m_header; }
    DSWrappingText *footer() const { return m_footer; }
    QWidget *group() const { return m_group; }
    FormFold::SectionOutcome outcome() const { return m_outcome; }

    static constexpr double spacing = 6;

    // As tall as its content at its present width: a wrapping footer counts all its lines.
    QSize sizeHint() const override;

protected:
    bool event(QEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void refresh();

    std::optional<QString> m_title;
    DSLabel *m_header = nullptr;
    QWidget *m_group;
    QVBoxLayout *m_rows;
    DSWrappingText *m_footer = nullptr;
    FormFold::SectionOutcome m_outcome = FormFold::SectionOutcome::shown;
    bool m_built = false;
    int m_hintWidth = -1;
};

} // namespace quendle
