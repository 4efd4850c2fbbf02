#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem/forms/PermissionCardStyle.h"

class QVBoxLayout;

namespace quendle {

class ChromeButton;
class DSIconTile;
class DSStatusLabel;
class DSWrappingText;

// The card that asks for one privacy permission: tile, title, reason, a small
// demonstration, the state of the request, its buttons and a link. Everything it
// says follows from the state the owner hands in.
class DSPermissionCard : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onAction;
        std::function<void()> onSecondary;
        std::function<void()> onLink;
    };

    DSPermissionCard(const QString &symbol, const QString &hex, const QString &title, const QString &reason,
                     const PermissionCardState &state, const std::optional<QString> &detail, Actions actions,
                     QWidget *demo, QWidget *parent = nullptr);

    // Redraws the card for a new state of the request.
    void setState(const PermissionCardState &state);
    // Draws the card from a style built by hand (as resolve would for a state).
    void setStyle(const PermissionCardStyle &style);
    const PermissionCardStyle &style() const { return m_style; }

    // The parts as currently built; null where the style has none.
    QWidget *statusBlock() const { return m_statusBlock; }
    DSStatusLabel *statusLabel() const { return m_statusLabel; }
    QWidget *spinner() const { return m_spinner; }
    DSWrappingText *detailText() const { return m_detailText; }
    ChromeButton *actionButton() const { return m_action; }
    ChromeButton *secondaryButton() const { return m_secondary; }
    ChromeButton *linkButton() const { return m_link; }
    QWidget *demo() const { return m_demo; }

    static QString statusSymbol(PermissionCardStyle::Tone tone);
    static QColor statusColor(PermissionCardStyle::Tone tone);

    static constexpr double maxWidth = 440;
    static constexpr double padding = 24;
    static constexpr double cornerRadius = 14;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void rebuild();

    QString m_title;
    std::optional<QString> m_detail;
    PermissionCardState m_state;
    PermissionCardStyle m_style;
    Actions m_actions;
    QWidget *m_demo;
    QWidget *m_body;
    QVBoxLayout *m_stack;
    QWidget *m_dynamic = nullptr;
    QWidget *m_statusBlock = nullptr;
    DSStatusLabel *m_statusLabel = nullptr;
    QWidget *m_spinner = nullptr;
    DSWrappingText *m_detailText = nullptr;
    ChromeButton *m_action = nullptr;
    ChromeButton *m_secondary = nullptr;
    ChromeButton *m_link = nullptr;
};

} // namespace quendle
