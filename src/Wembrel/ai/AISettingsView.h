#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QLineEdit;
class QVBoxLayout;

namespace quendle {

class AILimits;
class DSFormSection;
class SettingsStore;

// What the AI agents page reaches outside itself; the app wires these.
struct AISettingsContext {
    QString home;
    QString claudeConfigDir; // CLAUDE_CONFIG_DIR, may be empty
    QString codexHome;       // CODEX_HOME, may be empty
    // The status-line tool the snippets run, and the app's own executable for the skill file.
    QString helperPath;
    QString executable;
    bool testBuild = false;
    std::function<void()> openIntegrations;
    std::function<void()> openSetupInNotch;
    std::function<void()> openCleanupInNotch;
    std::function<void()> reindex;
    // The usage index figures: files, parsed lines, skipped lines.
    std::function<std::tuple<qint64, qint64, qint64>()> indexStats;
    // Asks before writing the skill file; true to go ahead.
    std::function<bool(const QString &path, const QString &content)> confirmInstall;
    // "Remove the agent skill file?" with the path; true for Remove.
    std::function<bool(const QString &path)> confirmRemove;
};

// The account poll's disclosure: what is read and sent, with Cancel and Turn On.
class OAuthDisclosure : public QWidget {
    Q_OBJECT
public:
    OAuthDisclosure(std::function<void()> onCancel, std::function<void()> onConfirm, QWidget *parent = nullptr);
    void cancel() { m_onCancel(); }
    void confirm() { m_onConfirm(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_onCancel;
    std::function<void()> m_onConfirm;
};

// The "Prices" section: every known model price, the user's own over them, and the add row.
class CustomPricesSection : public QWidget {
    Q_OBJECT
public:
    explicit CustomPricesSection(SettingsStore &settings, QWidget *parent = nullptr);
    void set(); // the "Set" button
    void revert(const QString &id);
    QLineEdit *modelField() const { return m_model; }
    QLineEdit *inputField() const { return m_input; }
    QLineEdit *outputField() const { return m_output; }
    std::optional<QString> priceError() const { return m_priceError; }
    void refresh();

private:
    SettingsStore &m_settings;
    QVBoxLayout *m_root;
    QLineEdit *m_model = nullptr;
    QLineEdit *m_input = nullptr;
    QLineEdit *m_output = nullptr;
    std::optional<QString> m_priceError;
    QString m_typed[3];
};

// The "Usage limits" section: status-line connection and snippet, limit settings
// and the account poll, which only its disclosure's confirm turns on.
class UsageLimitsSection : public QWidget {
    Q_OBJECT
public:
    UsageLimitsSection(SettingsStore &settings, AILimits *limits, AISettingsContext context,
                       std::function<QDateTime()> now = {}, QWidget *parent = nullptr);

    // The account-poll switch: on only shows the disclosure; off writes at once.
    void setPollSwitch(bool on);
    void cancelDisclosure();
    void confirmDisclosure();
    bool oauthDisclosure() const { return m_oauthDisclosure; }
    void setKeepExisting(bool keep);
    void setExisting(const QString &command);
    QString snippetText() const;
    void refresh();

private:
    void showSheet();

    SettingsStore &m_settings;
    QPointer<AILimits> m_limits;
    AISettingsContext m_context;
    std::function<QDateTime()> m_now;
    bool m_keepExisting = false;
    QString m_existing;
    bool m_oauthDisclosure = false;
    QVBoxLayout *m_root;
    QPointer<QDialog> m_sheet;
    bool m_refreshQueued = false;
};

// The AI agents settings page.
class AISettingsView : public QWidget {
    Q_OBJECT
public:
    AISettingsView(SettingsStore &settings, AILimits *limits, AISettingsContext context,
                   std::function<QDateTime()> now = {}, QWidget *parent = nullptr);

    UsageLimitsSection *limitsSection() const { return m_limits; }
    CustomPricesSection *pricesSection() const { return m_prices; }
    std::optional<QString> skillMessage() const { return m_skillMessage; }
    bool skillInstalled() const { return m_skillInstalled; }
    void installSkill();
    // "Remove…": asks through the context, then removes.
    void askRemoveSkill();
    void removeSkill(); // after its confirmation
    void setAgent(const QString &raw, bool on);
    void refresh();

private:
    QWidget *agentsSection();
    QWidget *cleanupSection();
    QWidget *hooksSection();
    QWidget *answerSection();
    QWidget *skillSection();

    SettingsStore &m_settings;
    AISettingsContext m_context;
    QVBoxLayout *m_top;
    UsageLimitsSection *m_limits;
    QVBoxLayout *m_below;
    CustomPricesSection *m_prices;
    std::optional<QString> m_skillMessage;
    bool m_skillInstalled = false;
    bool m_refreshQueued = false;
};

void registerAISettingsSnapshots();

} // namespace quendle
