#pragma once

#include <QWidget>
#include <functional>
#include <optional>

namespace quendle {

class DSLabel;

// The title line above a group of rows: title, optional one-line caption and an
// optional text action at the trailing end. 16 points tall, one accessible header.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    struct Action {
        QString title;
        std::function<void()> run;
    };

    SectionHeader(const QString &title, const std::optional<QString> &caption, std::optional<Action> action,
                  QWidget *parent = nullptr);

    DSLabel *titleLabel() const { return m_title; }
    DSLabel *captionLabel() const { return m_caption; }
    QWidget *actionButton() const { return m_action; }

    static constexpr double height = 16;

private:
    DSLabel *m_title;
    DSLabel *m_caption = nullptr;
    QWidget *m_action = nullptr;
};

} // namespace quendle
