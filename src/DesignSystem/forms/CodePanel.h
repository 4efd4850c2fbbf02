#pragma once

#include <QWidget>
#include <optional>

#include "WembrelCore/toolbox/ResultChip.h"

namespace quendle {

class DSLabel;
class DSSymbol;

// A card that frames code or a tool's output under a coloured label, with an
// optional status chip at the trailing end of the header.
class CodePanel : public QWidget {
    Q_OBJECT
public:
    CodePanel(const QString &label, const std::optional<ResultChip> &status, const QColor &tint, QWidget *content,
              QWidget *parent = nullptr);

    QWidget *header() const { return m_header; }
    DSLabel *labelText() const { return m_label; }
    // The status chip's parts; null without a status.
    DSSymbol *statusSymbol() const { return m_statusSymbol; }
    DSLabel *statusText() const { return m_statusText; }
    QWidget *content() const { return m_content; }

    static QString symbolFor(ResultChip::Tone tone);
    static QColor colorFor(ResultChip::Tone tone);

    static constexpr double cornerRadius = 12;

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *) override;

private:
    QWidget *m_header;
    DSLabel *m_label;
    DSSymbol *m_statusSymbol = nullptr;
    DSLabel *m_statusText = nullptr;
    QWidget *m_content;
};

} // namespace quendle
