#pragma once

#include <QWidget>

namespace quendle {

// A small indeterminate progress spinner, turning on the shared animation clock
// while it is shown. Hidden from accessibility by its owner.
class DSSpinner : public QWidget {
    Q_OBJECT
public:
    explicit DSSpinner(double side = 16, QWidget *parent = nullptr);
    ~DSSpinner() override;

    bool isSpinning() const { return m_spinning; }
    // The angle of the arc's start, in degrees, at the clock's time.
    double angle() const;

    static constexpr double turnsPerSecond = 1.0;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    void setSpinning(bool spinning);

    bool m_spinning = false;
};

} // namespace quendle
