#pragma once

#include <QString>

namespace zorbelt::test {

/// One failure the program reported: what a message box would have shown.
struct FailureReport
{
    QString description;
    QString title;
};

} // namespace zorbelt::test
