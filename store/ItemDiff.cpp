// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ItemDiff.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace zorbelt {

namespace {

// Beyond this many differences the exact match costs more time and memory than it is worth.
// (The walk back keeps each round's reach: about this number squared.)
constexpr int kMostDifferences = 2000;

using Matches = QList<std::pair<qsizetype, qsizetype>>;

// Myers' greedy difference of the runs a[aFrom, aFrom + n) and b[bFrom, bFrom + m), with its
// trace kept to walk back; false when they differ in more than kMostDifferences places. Items
// are compared as they are: a few edits in a long list cost a pass along it, no more.
bool myers(const QStringList& a, const QStringList& b, qsizetype aFrom, qsizetype bFrom, int n,
           int m, Matches& out)
{
    const int most = std::min(n + m, kMostDifferences);
    const int offset = most + 1;
    std::vector<int> v(size_t(2 * most + 3), 0);
    // Before each round d, the furthest reach of diagonals -d - 1 to d + 1 (index k + d + 1).
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        trace.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
                        ? v[offset + k + 1]
                        : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[aFrom + x] == b[bFrom + y]) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    // Walk back from the end, collecting the diagonals (the matches).
    Matches reversed;
    int x = n;
    int y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& before = trace[size_t(d)];
        const auto reach = [&](int diagonal) { return before[size_t(diagonal + d + 1)]; };
        const int k = x - y;
        const int prevK = (k == -d || (k != d && reach(k - 1) < reach(k + 1))) ? k + 1 : k - 1;
        const int prevX = reach(prevK);
        const int prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
            reversed.append({aFrom + x, bFrom + y});
        }
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        reversed.append({aFrom + x, bFrom + y});
    }
    std::reverse(reversed.begin(), reversed.end());
    out.append(reversed);
    return true;
}

// The items each run holds exactly once, matched where their order agrees (the longest rising
// run of their positions).
void matchUnique(const std::vector<int>& a, const std::vector<int>& b, qsizetype aFrom,
                 qsizetype bFrom, Matches& out)
{
    QHash<int, std::pair<int, qsizetype>> inA; // item -> (count, position)
    QHash<int, std::pair<int, qsizetype>> inB;
    for (size_t i = 0; i < a.size(); ++i) {
        auto& seen = inA[a[i]];
        seen = {seen.first + 1, qsizetype(i)};
    }
    for (size_t i = 0; i < b.size(); ++i) {
        auto& seen = inB[b[i]];
        seen = {seen.first + 1, qsizetype(i)};
    }
    std::vector<std::pair<qsizetype, qsizetype>> pairs;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto there = inB.constFind(a[i]);
        if (inA.value(a[i]).first == 1 && there != inB.constEnd() && there->first == 1)
            pairs.push_back({qsizetype(i), there->second});
    }
    // The longest run rising in b, by patience: tails[len] ends the best run of len + 1.
    std::vector<size_t> tails;
    std::vector<qsizetype> previous(pairs.size(), -1);
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), pairs[i].second,
                             [&](size_t t, qsizetype y) { return pairs[t].second < y; });
        if (at != tails.begin())
            previous[i] = qsizetype(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    Matches run;
    for (qsizetype i = tails.empty() ? -1 : qsizetype(tails.back()); i >= 0;
         i = previous[size_t(i)])
        run.append({aFrom + pairs[size_t(i)].first, bFrom + pairs[size_t(i)].second});
    std::reverse(run.begin(), run.end());
    out.append(run);
}

} // namespace

Matches matchItems(const QStringList& a, const QStringList& b)
{
    Matches matches;
    // The same items at both ends are matched at once: most edits touch a few items.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        matches.append({head, head});
        ++head;
    }
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const int n = int(a.size() - head - tail);
    const int m = int(b.size() - head - tail);
    if (!myers(a, b, head, head, n, m, matches)) {
        // Items compare as numbers for the rest.
        QHash<QString, int> numbers;
        numbers.reserve(n + m);
        const auto numbered = [&](const QStringList& list) {
            std::vector<int> out;
            out.reserve(size_t(list.size() - head - tail));
            for (qsizetype i = head; i < list.size() - tail; ++i) {
                int& number = numbers[list[i]];
                if (number == 0)
                    number = int(numbers.size());
                out.push_back(number);
            }
            return out;
        };
        const std::vector<int> middleA = numbered(a);
        const std::vector<int> middleB = numbered(b);
        matchUnique(middleA, middleB, head, head, matches);
    }
    for (qsizetype i = tail; i > 0; --i)
        matches.append({a.size() - i, b.size() - i});
    return matches;
}

ItemCounts countChanges(const QStringList& a, const QStringList& b)
{
    const qsizetype shared = matchItems(a, b).size();
    return {b.size() - shared, a.size() - shared};
}

} // namespace zorbelt
