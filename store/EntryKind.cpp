#include "store/EntryKind.h"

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

QString kindCaption(EntryKind kind)
{
    return QString::fromLatin1(kKindTexts[kindIndex(kind)].caption);
}

QString kindPattern(EntryKind kind)
{
    return QString::fromLatin1(kKindTexts[kindIndex(kind)].pattern);
}

QString kindSuffix(EntryKind kind)
{
    return kindPattern(kind).mid(1);
}

bool isLinkKind(EntryKind kind)
{
    return kindSuffix(kind).startsWith(QLatin1String(".Link."));
}

} // namespace zorbelt
