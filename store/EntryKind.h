#pragma once

#include <QString>

#include <array>

namespace zorbelt {

/// @brief The seven kinds of item the user works with, in the order the window offers them.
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

inline constexpr std::array<EntryKind, 7> kAllKinds = {
    EntryKind::Branch,       EntryKind::ValueNode,  EntryKind::FileLink, EntryKind::EXELink,
    EntryKind::RegistryLink, EntryKind::DeviceLink, EntryKind::PortLink};

/// The caption under which the user chooses the kind ("Value node").
QString kindCaption(EntryKind kind);
/// The wildcard pattern that lists the kind's entries ("*.Node"; "." for Branch, which matches no
/// file).
QString kindPattern(EntryKind kind);
/// The pattern without its first character: the text that ends an entry name of this kind.
QString kindSuffix(EntryKind kind);
/// The five kinds whose suffix begins with ".Link.".
bool isLinkKind(EntryKind kind);

inline int kindIndex(EntryKind kind)
{
    return static_cast<int>(kind);
}

} // namespace zorbelt
