// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/EntryKind.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace zorbelt {

/// The window's size in twips (1/1440 inch); the layout was drawn at 96 dots per inch, 15 twips
/// a pixel.
inline constexpr int kWindowWidthTwips = 11445;
inline constexpr int kWindowHeightTwips = 3165;

/// Where a control stands: its object name, the frame or group it sits in (none: the window),
/// and its place in twips inside that. A frame's access key goes to the first of its controls
/// marked here that is enabled and shown.
struct ControlPlace
{
    const char* name;
    const char* frame;
    QRect twips;
    bool takesFrameKey = false;
};

/// The window's controls in reading order, which Tab follows: the frames left to right, top to
/// bottom inside each.

inline constexpr ControlPlace kControlPlaces[] = {
    {"Frame1", nullptr, {0, 0, 4095, 3135}},
    {"Dir", "Frame1", {120, 240, 1815, 2790}, true},
    {"FN", "Frame1", {2040, 240, 1935, 285}},
    {"File", "Frame1", {2040, 600, 1935, 2430}},

    {"Frame2", nullptr, {4200, 0, 1455, 3135}},
    {"Add", "Frame2", {120, 240, 1215, 375}, true},
    {"Remove", "Frame2", {120, 600, 1215, 375}},
    // The kind options, 1080 to 2760 twips down the frame, are a group of their own.
    {"Kinds", "Frame2", {0, 1080, 1455, 1935}},
    {"Branch", "Kinds", {120, 0, 1215, 255}},
    {"ValueNode", "Kinds", {120, 360, 1215, 255}},
    {"FileLink", "Kinds", {120, 720, 1215, 255}},
    {"EXELink", "Kinds", {120, 960, 1215, 255}},
    {"RegistryLink", "Kinds", {120, 1200, 1215, 255}},
    {"DeviceLink", "Kinds", {120, 1440, 1215, 255}},
    {"PortLink", "Kinds", {120, 1680, 1215, 255}},

    {"Frame3", nullptr, {5760, 0, 5655, 3135}},
    {"yValue", "Frame3", {120, 240, 3735, 285}, true},
    {"Update", "Frame3", {3840, 240, 855, 285}},
    {"Freshen", "Frame3", {4680, 240, 855, 285}},
    // The value editor and the link view share this place; one of them shows.
    {"xValue", "Frame3", {120, 600, 5415, 2085}, true},
    {"LVAP", "Frame3", {3120, 2760, 2415, 255}},
};

/// Where the row of the control called name stands in kControlPlaces, or -1 when it has none.
/// (An index, not a pointer: a pointer compared with null is no constant expression where the
/// undefined-behaviour sanitizer instruments the comparison.)
constexpr int placeIndex(std::string_view name)
{
    for (int i = 0; i < int(std::size(kControlPlaces)); ++i) {
        if (name == kControlPlaces[i].name)
            return i;
    }
    return -1;
}

/// The row of the control called name, looked up while the program compiles: a misspelt name
/// does not compile.
consteval const ControlPlace& placeOf(std::string_view name)
{
    const int i = placeIndex(name);
    if (i < 0)
        throw "this control has no row in kControlPlaces";
    return kControlPlaces[i];
}

/// Each kind's option, in the order of the kinds: its object name and its caption with the
/// letter Alt goes with (translated where it is shown, the key within the translation).
struct KindOption
{
    EntryKind kind;
    const char* name;
    const char* caption;
};

inline constexpr std::array<KindOption, kKinds.size()> kKindOptions = {{
    {EntryKind::Branch, "Branch", QT_TRANSLATE_NOOP("zorbelt::Window", "&Branch")},
    {EntryKind::ValueNode, "ValueNode", QT_TRANSLATE_NOOP("zorbelt::Window", "&Value node")},
    {EntryKind::FileLink, "FileLink", QT_TRANSLATE_NOOP("zorbelt::Window", "&File link")},
    {EntryKind::EXELink, "EXELink", QT_TRANSLATE_NOOP("zorbelt::Window", "D&OS link")},
    {EntryKind::RegistryLink, "RegistryLink",
     QT_TRANSLATE_NOOP("zorbelt::Window", "Re&gistry link")},
    {EntryKind::DeviceLink, "DeviceLink", QT_TRANSLATE_NOOP("zorbelt::Window", "Dev&ice link")},
    {EntryKind::PortLink, "PortLink", QT_TRANSLATE_NOOP("zorbelt::Window", "&Port link")},
}};
static_assert(std::all_of(kKindOptions.begin(), kKindOptions.end(),
                          [](const KindOption& option) { return placeIndex(option.name) >= 0; }),
              "every kind's option has a row in kControlPlaces");

static_assert([] {
    for (int i = 0; i < int(kKindOptions.size()); ++i) {
        if (kindIndex(kKindOptions[i].kind) != i)
            return false;
    }
    return true;
}());

} // namespace zorbelt
