#pragma once

#include <QWidget>
#include <functional>
#include <optional>

namespace quendle {

class ChromeButton;
class DSWrappingText;

// The step dots of onboarding: done steps accent at 0.55, the current one a wide
// accent capsule, steps to come tertiary. One element: "Step 2 of 7".
class StepDots : public QWidget {
    Q_OBJECT
public:
    StepDots(int index, int count, QWidget *parent = nullptr);

    struct Dot {
        QRectF rect;
        QColor color;
        double opacity;
    };
    QList<Dot> dots() const;

    QSize sizeHint() const override;

    static constexpr double spacing = 8;
    static constexpr double dot = 8;
    static constexpr double current = 24;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_index;
    int m_count;
};

// The frame of one onboarding step: dots, title and subtitle, the step's own
// content, then skip, an optional secondary action and the primary action.
class DSOnboardingStep : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onPrimary;
        std::function<void()> onSecondary;
        // When present, a "Skip setup" link is shown.
        std::function<void()> onSkip;
    };

    DSOnboardingStep(int index, int count, const QString &title, const QString &subtitle, const QString &primary,
                     bool primaryEnabled, const std::optional<QString> &secondary, Actions actions, QWidget *content,
                     QWidget *parent = nullptr);

    StepDots *stepDots() const { return m_dots; }
    DSWrappingText *titleText() const { return m_title; }
    DSWrappingText *subtitleText() const { return m_subtitle; }
    QWidget *content() const { return m_content; }
    ChromeButton *primaryButton() const { return m_primary; }
    ChromeButton *secondaryButton() const { return m_secondary; }
    ChromeButton *skipButton() const { return m_skip; }

    static constexpr double margin = 24;
    static constexpr double primaryMinWidth = 88;

protected:
    // Return presses the primary button, the window's default action.
    void keyPressEvent(QKeyEvent *) override;

private:
    Actions m_actions;
    StepDots *m_dots;
    DSWrappingText *m_title;
    DSWrappingText *m_subtitle;
    QWidget *m_content;
    ChromeButton *m_primary;
    ChromeButton *m_secondary = nullptr;
    ChromeButton *m_skip = nullptr;
};

} // namespace quendle
