#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;

namespace quendle {

class DSButton;
class DSLabel;

// What a list, section or panel shows when it has nothing: one caption line
// (inline), a card-like row (section) or a centred column (surface), with
// optional actions.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    enum class Level { inline_, section, surface };
    struct Action {
        QString title;
        std::function<void()> run;
    };

    EmptyState(const QString &symbol, const QString &title, const std::optional<QString> &message,
               std::optional<Action> action, std::optional<Action> secondary, const std::optional<QString> &done,
               Level level, QWidget *parent = nullptr);

    Level level() const { return m_level; }
    QList<DSButton *> buttons() const { return m_buttons; }
    QWidget *doneLabel() const { return m_done; }
    DSLabel *titleLabel() const { return m_title; }
    DSLabel *messageLabel() const { return m_message; }

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *) override;

private:
    void buildInline(const QString &title, const std::optional<QString> &message);
    void buildSection(const QString &symbol, const QString &title, const std::optional<QString> &message,
                      const std::optional<Action> &action);
    void buildSurface(const QString &symbol, const QString &title, const std::optional<QString> &message,
                      const std::optional<Action> &action, const std::optional<Action> &secondary,
                      const std::optional<QString> &done);

    Level m_level;
    QList<DSButton *> m_buttons;
    QWidget *m_done = nullptr;
    DSLabel *m_title = nullptr;
    DSLabel *m_message = nullptr;
};

// A text field on a rounded box with a magnifier, a clear button while it holds
// text, and a focus ring. The text belongs to the caller (textChanged).
class DSSearchField : public QWidget {
    Q_OBJECT
public:
    DSSearchField(const QString &prompt, const QString &text, double height, bool autofocus, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    bool isFocused() const { return m_focused; }
    QWidget *clearButton() const;
    QLineEdit *lineEdit() const { return m_edit; }

signals:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QWidget *m_clear;
    bool m_focused = false;
    bool m_autofocus;
    bool m_shownOnce = false;
};

} // namespace quendle
