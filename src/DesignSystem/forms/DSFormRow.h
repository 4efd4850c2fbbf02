#pragma once

#include <QWidget>
#include <optional>

#include "DesignSystem/forms/FormRowStyle.h"

class QVBoxLayout;

namespace quendle {

class DSLabel;
class DSOneLineHelp;
class DSWrappingText;

// One setting of a settings form: the label with its help line (or error) on the
// leading side and the control on the trailing side. It folds away on the wrong
// part of a folding page and is tinted while the form highlight names its label.
class DSFormRow : public QWidget {
    Q_OBJECT
public:
    DSFormRow(const QString &label, const std::optional<QString> &help, const std::optional<QString> &error,
              bool highlighted, QWidget *control, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    QWidget *control() const { return m_control; }
    // The style as last resolved from the enabled state, the error and the highlight.
    const FormRowStyle &style() const { return m_style; }
    bool isFoldedAway() const { return m_folded; }
    // What stands under the label: the message, the one-line help, or nothing.
    DSLabel *labelText() const { return m_labelText; }
    DSWrappingText *messageText() const { return m_message; }
    DSOneLineHelp *helpText() const { return m_helpView; }

    static constexpr double labelSpacing = 2;
    static constexpr double horizontalPadding = 12;
    static constexpr double verticalPadding = 6;
    static constexpr double minimumHeight = 32;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *) override;
    bool event(QEvent *) override;

private:
    void refresh();

    QString m_label;
    std::optional<QString> m_help;
    std::optional<QString> m_error;
    bool m_highlighted;
    QWidget *m_control;
    FormRowStyle m_style;
    bool m_folded = false;
    bool m_built = false;
    DSLabel *m_labelText;
    QVBoxLayout *m_labelColumn;
    DSWrappingText *m_message = nullptr;
    DSOneLineHelp *m_helpView = nullptr;
};

} // namespace quendle
