// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/NameOrder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <thread>
#include <vector>

namespace zorbelt {

namespace {

// Below this many names one thread sorts them sooner than two could start.
constexpr qsizetype kSortBesideAbove = 4000;

QCollator namesCollator()
{
    // The C locale says nothing of how names sort, and Qt's collator compares it as plain code
    // units (numbers by their digits, "Zebra" before "apple"): English rules stand in for it.
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// A name's sort key, made once, and where the name stands in the list.
struct Keyed
{
    QCollatorSortKey key;
    qsizetype index;
};

class Before
{
public:
    explicit Before(const QStringList& names) : m_names(names) {}
    bool operator()(const Keyed& a, const Keyed& b) const
    {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : m_names[a.index] < m_names[b.index];
    }

private:
    const QStringList& m_names;
};

// The names from first to last, keyed and sorted, with a collator of their own: two parts can be
// keyed and sorted at once.
std::vector<Keyed> sortedPart(const QStringList& names, qsizetype first, qsizetype last)
{
    const QCollator collator = namesCollator();
    std::vector<Keyed> part;
    part.reserve(size_t(last - first));
    for (qsizetype i = first; i < last; ++i)
        part.push_back({collator.sortKey(names[i]), i});
    std::sort(part.begin(), part.end(), Before(names));
    return part;
}

} // namespace

void sortNames(QStringList& names)
{
    if (names.size() < 2)
        return;
    std::vector<Keyed> order;
    if (names.size() < kSortBesideAbove) {
        order = sortedPart(names, 0, names.size());
    } else {
        const qsizetype half = names.size() / 2;
        std::vector<Keyed> second;
        std::thread beside([&] { second = sortedPart(names, half, names.size()); });
        const std::vector<Keyed> first = sortedPart(names, 0, half);
        beside.join();
        order.reserve(first.size() + second.size());
        std::merge(first.begin(), first.end(), second.begin(), second.end(),
                   std::back_inserter(order), Before(names));
    }
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Keyed& keyed : order)
        sorted.append(std::move(names[keyed.index]));
    names = std::move(sorted);
}

} // namespace zorbelt
