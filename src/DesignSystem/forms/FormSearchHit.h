#pragma once

#include <QStringList>
#include <QWidget>

namespace quendle {

// Makes a custom row (not a DSFormRow) fold and light up like a form row: it is
// hidden on the wrong part of a folding page and tinted while the form highlight
// names one of its titles (whatever its enabled state).
class FormSearchHit : public QWidget {
    Q_OBJECT
public:
    FormSearchHit(QWidget *content, const QStringList &titles, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    QStringList titles() const { return m_titles; }
    bool isTinted() const { return m_tinted; }
    bool isFoldedAway() const { return m_folded; }

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *) override;

private:
    void refresh();

    QWidget *m_content;
    QStringList m_titles;
    bool m_tinted = false;
    bool m_folded = false;
};

// Wraps a row in a FormSearchHit with the given titles.
FormSearchHit *formSearchHit(QWidget *row, const QStringList &titles);

} // namespace quendle
