#pragma once

#include "Wembrel/navigation/NavSource.h"

namespace quendle {

class AnimatedValue;
class NotchModel;

// The notch model's navigation as the screen stacks read it. The model sets its
// progress to the end value inside an animation; this follows it frame by frame
// along that animation on the shared animation clock.
class NotchNavSource : public NavSource {
    Q_OBJECT
public:
    explicit NotchNavSource(NotchModel &model, QObject *parent = nullptr);

    NavState navState() const override;

private:
    void progressChanged();

    NotchModel &m_model;
    AnimatedValue *m_progress;
};

} // namespace quendle
