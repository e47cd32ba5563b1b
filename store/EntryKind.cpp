#include "EntryKind.h"

namespace zorbelt {

namespace {

struct KindText
{
    const char* caption;
    const char* pattern;
};

constexpr std::array<KindText, 7> kKindTexts = {{
    {"Branch", "."},
    {"Value node", "*.Node"},
    {"File link", "*.Link.File"},
    {"DOS link", "*.Link.DOS"},
    {"Registry link", "*.Link.Registry"},
    {"Device link", "*.Link.Device"},
    {"Port link", "*.Link.Port"},
}};

} // namespace

QString KindCaption(EntryKind kind)
{
    return QString::fromLatin1(kKindTexts[KindIndex(kind)].caption);
}

QString KindPattern(EntryKind kind)
{
    return QString::fromLatin1(kKindTexts[KindIndex(kind)].pattern);
}

QString KindSuffix(EntryKind kind)
{
    return KindPattern(kind).mid(1);
}

bool IsLinkKind(EntryKind kind)
{
    return KindSuffix(kind).startsWith(QLatin1String(".Link."));
}

} // namespace zorbelt
