#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The editors and terminals a project can be opened in.
enum class Editor {
    vscode,
    cursor,
    zed,
    xcode,
    sublime,
    intellij,
    webstorm,
    pycharm,
    goland,
    rustrover,
    terminal,
    iterm,
    ghostty,
    warp,
};

template <>
struct EnumNames<Editor> {
    static constexpr std::array<std::pair<Editor, std::string_view>, 14> items{{
        {Editor::vscode, "vscode"},
        {Editor::cursor, "cursor"},
        {Editor::zed, "zed"},
        {Editor::xcode, "xcode"},
        {Editor::sublime, "sublime"},
        {Editor::intellij, "intellij"},
        {Editor::webstorm, "webstorm"},
        {Editor::pycharm, "pycharm"},
        {Editor::goland, "goland"},
        {Editor::rustrover, "rustrover"},
        {Editor::terminal, "terminal"},
        {Editor::iterm, "iterm"},
        {Editor::ghostty, "ghostty"},
        {Editor::warp, "warp"},
    }};
};

constexpr bool isTerminal(Editor editor)
{
    return editor == Editor::terminal || editor == Editor::iterm || editor == Editor::ghostty
        || editor == Editor::warp;
}

} // namespace quendle
