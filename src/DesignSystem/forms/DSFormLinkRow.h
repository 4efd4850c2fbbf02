#pragma once

#include <QAbstractButton>
#include <functional>
#include <optional>

namespace quendle {

// A form row that opens another place when clicked: label, optional detail and a
// chevron. It folds by its hit key (its label unless the caller gives another).
class DSFormLinkRow : public QAbstractButton {
    Q_OBJECT
public:
    DSFormLinkRow(const QString &label, const std::optional<QString> &detail, const std::optional<QString> &hitKey,
                  std::function<void()> action, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    std::optional<QString> detail() const { return m_detail; }
    QString hitKey() const { return m_hitKey; }
    bool isFoldedAway() const { return m_folded; }
    // Where the parts are drawn, for layout checks.
    QRectF labelRect() const;
    QRectF detailRect() const;
    QRectF chevronRect() const;

    QSize sizeHint() const override;

    static QString accessibilityLabel(const QString &label, const std::optional<QString> &detail);

    static constexpr double spacing = 8;

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *) override;

private:
    void refresh();
    double chevronSide() const;

    QString m_label;
    std::optional<QString> m_detail;
    QString m_hitKey;
    bool m_folded = false;
};

} // namespace quendle
