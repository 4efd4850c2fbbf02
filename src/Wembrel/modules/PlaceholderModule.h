#pragma once

#include "Wembrel/app/NotchModule.h"

#include <QWidget>

namespace quendle {

class DSLabel;
class DSSymbol;

// Stands in for a catalogue entry that has no module yet: does no work, and
// its view tells in which build stage the feature arrives.
class PlaceholderModule : public NotchModule {
public:
    explicit PlaceholderModule(ModuleDescriptor descriptor) : m_descriptor(std::move(descriptor)) {}

    ModuleDescriptor descriptor() const override { return m_descriptor; }
    // In development builds WEMBREL_SAMPLE_EARS=1 has the timers placeholder
    // post a sample timer, so the ears can be seen before any module posts one.
    std::optional<ModuleStartError> start(ModuleContext &context) override;
    void stop() override {}
    QWidget *makeView() override;
    bool isPlaceholder() const override { return true; }

    static QString stageText(qint64 stage);

private:
    ModuleDescriptor m_descriptor;
};

// The placeholder's centred card: symbol, title and the build-stage caption.
class PlaceholderView : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderView(const ModuleDescriptor &descriptor, QWidget *parent = nullptr);

    DSSymbol *symbol() const { return m_symbol; }
    DSLabel *title() const { return m_title; }
    DSLabel *caption() const { return m_caption; }

private:
    DSSymbol *m_symbol;
    DSLabel *m_title;
    DSLabel *m_caption;
};

} // namespace quendle
