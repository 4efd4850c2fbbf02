#include "WembrelCore/hotkeys/ShortcutCatalog.h"

#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"

namespace quendle::ShortcutCatalog {

const QList<Row> &rows()
{
    static const QList<Row> table{
        {"notch", "Open the notch (keyboard)", Keys::notchHotkey, {"keyboard", "focus", "navigate"}, "Open Quendle"},
        {"palette", "Command palette", Keys::paletteHotkey, {QStringLiteral("\u2325space")}, "Command palette"},
        {"clipboard", "Clipboard history", Keys::clipboardHotkey, {"paste"}, "Clipboard history"},
        {"ocr", "Copy text from screen (OCR)", Keys::ocrHotkey, {"ocr", "screenshot"}, "Text from screen"},
        {"color", "Pick color from screen", Keys::colorHotkey, {"color picker", "colour", "eyedropper"},
         "Pick a color"},
        {"keepAwakeLid", "Keep awake: Stay awake on/off", Keys::keepAwakeLidHotkey,
         {"lid", "closed-lid mode", "clamshell"}, "Stay awake on/off"},
        {"keepAwakeAuto", "Keep awake: sleep when done on/off", Keys::keepAwakeAutoHotkey,
         {"auto", "keep awake automatically"}, "Sleep when done on/off"},
        {"keepAwakeStop", "Keep awake: stop everything", Keys::keepAwakeStopHotkey, {"stop", "stop keeping awake"},
         "Stop keeping awake"},
        {"quiet", "Quiet mode on/off", Keys::quietHotkey, {"focus", "dnd"}, "Quiet on/off"},
        {"muteMics", "Mute all microphones", Keys::muteMicsHotkey, {"mic", "microphone", "mute", "audio"},
         "Mute all microphones"},
        {"switchOutput", "Switch audio output", Keys::switchOutputHotkey,
         {"audio", "output", "speakers", "airpods", "headphones"}, "Switch output"},
        {"away", "Step away", Keys::awayHotkey, {"step away", "away", "lock", "leave"}, "Step away"},
    };
    return table;
}

const Row *row(const QString &id)
{
    for (const Row &candidate : rows()) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

} // namespace quendle::ShortcutCatalog
