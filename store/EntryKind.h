// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace zorbelt {

/// @brief The seven kinds of entry the user works with, branches among them.
enum class EntryKind
{
    Branch,
    ValueNode,
    FileLink,
    EXELink,
    RegistryLink,
    DeviceLink,
    PortLink
};

/// @brief Everything that differs from one kind to the next: one row a kind, in the order the
/// window offers them. The store lists and names entries by it, the browser starts from it and
/// the window captions its options from it (their places and keys are the window's own).
struct KindInfo
{
    EntryKind kind;
    const char* caption; ///< the option's caption, under which the user chooses the kind
    const char* pattern; ///< lists the kind's entries; "." for Branch, which matches no file
    bool startsEnabled;  ///< DOS and device links never run here; the port link needs its tool
};

inline constexpr std::array<KindInfo, 7> kKinds = {{
    {EntryKind::Branch, QT_TRANSLATE_NOOP("StoreText", "Branch"), ".", true},
    {EntryKind::ValueNode, QT_TRANSLATE_NOOP("StoreText", "Value node"), "*.Node", true},
    {EntryKind::FileLink, QT_TRANSLATE_NOOP("StoreText", "File link"), "*.Link.File", true},
    {EntryKind::EXELink, QT_TRANSLATE_NOOP("StoreText", "DOS link"), "*.Link.DOS", false},
    {EntryKind::RegistryLink, QT_TRANSLATE_NOOP("StoreText", "Registry link"), "*.Link.Registry",
     true},
    {EntryKind::DeviceLink, QT_TRANSLATE_NOOP("StoreText", "Device link"), "*.Link.Device", false},
    {EntryKind::PortLink, QT_TRANSLATE_NOOP("StoreText", "Port link"), "*.Link.Port", true},
}};

inline constexpr int kindIndex(EntryKind kind)
{
    return static_cast<int>(kind);
}

inline constexpr const KindInfo& kindInfo(EntryKind kind)
{
    return kKinds[kindIndex(kind)];
}

// The table is indexed by the enum: a row out of order would give one kind another's texts.
static_assert([] {
    for (int i = 0; i < int(kKinds.size()); ++i) {
        if (kindIndex(kKinds[i].kind) != i)
            return false;
    }
    return true;
}());

/// The caption under which the user chooses the kind ("Value node").
QString kindCaption(EntryKind kind);
/// The wildcard pattern that lists the kind's entries ("*.Node").
QString kindPattern(EntryKind kind);
/// The pattern without its first character: the text that ends an entry name of this kind.
QString kindSuffix(EntryKind kind);
/// The five kinds whose suffix begins with ".Link.".
bool isLinkKind(EntryKind kind);

} // namespace zorbelt
