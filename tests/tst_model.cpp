// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the browser with long random sequences of what a user does, on a real catalogue, and
// keeps beside it a model of what every entry and folder must hold. After every step the whole
// temporary tree must equal the model: a command that reported a failure changed nothing, one that
// succeeded did exactly its own change, inside the current branch, and every failure carries its
// command's title. As root it also makes the file system refuse at random steps (a full disk at a
// random fill level, a folder or an entry immutable, the tree read-only); then a command may fail,
// but only as a whole.
//
// Other writers act between the user's steps, as on a shared catalogue: a second window saving,
// an editor writing in place, a sync tool renaming its temporary over an entry or removing it. The
// model then also holds that no Update replaced bytes this window had not seen (opened, added or
// saved itself), unless the user, asked, chose Overwrite.
//
// Replay one run: ZORBELT_MODEL_SEED=N [ZORBELT_MODEL_STEPS=M] tst_model
#include "store/EntryReader.h"
#include "store/Listing.h"
#include "store/Names.h"
#include "store/Paths.h"
#include "tests/support/HostUser.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/BrowserOn.h"
#include "tests/support/Faults.h"
#include "tests/support/Snapshot.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTest>

#include <memory>
#include <optional>

#include <unistd.h>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

using Tree = QMap<QString, QByteArray>;

const QByteArray kFolder = "<folder>";

// What a user may type. Odd names try to leave the branch, hide an entry or land on a folder.
const QStringList kNames = {"n1", "n2", "n3.Node", "x y", "Sub", "Empty", "Shop.Node", "Notes",
                            "a/b", "..", ".", "", ".x", "../esc", "Sub/", "  sp", "a:b", "end."};
const QStringList kLines = {"apple", "Smith, John", "  lead", "trail  ", "\"q\"", "a \"b\" c",
                            "x, \"y\"", "", "[Empty]", QString::fromUtf16(u"\u20ACuro"),
                            QString::fromUtf16(u"caf\u00E9"), QString::fromUtf16(u"\u6771\u4EAC")};

bool leavesTheBranch(const QString& name)
{
    return name == u'.' || name == QLatin1String("..") || name.contains(u'/') ||
           name.contains(kSeparator);
}

// A name USB sticks and Windows cannot hold, which no command makes.
bool notPortable(const QString& name)
{
    return name.contains(u':') || name.endsWith(u'.') || name.endsWith(u' ');
}

bool isPlaceholder(const QString& line)
{
    return line.trimmed().compare(QLatin1String("[Empty]"), Qt::CaseInsensitive) == 0;
}

// A value the file can hold: one needing quotes (a comma, a leading blank or quote) holds none.
bool storable(const QString& value)
{
    const bool needsQuotes =
        value.startsWith(u' ') || value.startsWith(u'"') || value.contains(u',');
    return !(needsQuotes && value.contains(u'"'));
}

class Explorer
{
public:
    Explorer(quint32 seed, bool inject)
        : m_random(seed), m_inject(inject), m_f("prog", false), m_otherWindow(m_f.catalogue.program())
    {
        if (inject) {
            m_disk = std::make_unique<SmallDisk>(m_f.catalogue.root(), "512k");
            m_inject = m_disk->mounted();
        }
        QDir().mkpath(m_f.catalogue.root());
        m_text = Catalogue::write(joinPath(m_f.catalogue.temp(), "text.txt"), "one\r\ntwo\r\n");
        m_f.catalogue.put("Shop.Node", "apple\r\npear\r\n");
        m_f.catalogue.put("Sub/Anna.Node", "Anna\r\n");
        m_f.catalogue.put("Notes.Link.File", m_text.toUtf8() + "\r\n");
        m_f.catalogue.mkdir("Sub/Deep");
        m_f.catalogue.mkdir("Empty");
    }
    ~Explorer() { clearFault(); }

    int faults() const { return m_faults; }
    int doneCommands() const { return m_doneCommands; }
    int otherWrites() const { return m_otherWrites; }
    int questions() const { return m_questions; }
    int undoneOrRedone() const { return m_undoneOrRedone; }
    int refusedCommands() const { return m_refusedCommands; }

    /// Runs steps; an empty text when the tree always matched the model, else what diverged.
    QString explore(int steps)
    {
        if (!m_f.browser.startUp() || !m_otherWindow.browser.startUp())
            return "start-up failed";
        m_model = tree();
        for (int step = 0; step < steps; ++step) {
            const QString divergence = oneStep();
            if (!divergence.isEmpty()) {
                // The whole trail goes to the log; the failure message may be cut short.
                for (const QString& line : std::as_const(m_log))
                    qWarning("  %s", qPrintable(line));
                return QString("step %1: %2\nlast steps:\n  %3")
                    .arg(step)
                    .arg(divergence, m_log.mid(m_log.size() - 25).join("\n  "));
            }
        }
        return {};
    }

private:
    const BrowserState& state() const { return m_f.state(); }
    // The drive's trash (made at the top of the small disk the faults use) is the trash's, not
    // the catalogue's: what went there is checked by what was removed.
    Tree tree() const
    {
        Tree files = snapshot(m_f.catalogue.temp(), "filler");
        files.removeIf([](auto it) { return it.key().contains("/.Trash-"); });
        return files;
    }
    // Whether some trash this window may use holds a file with exactly these bytes.
    bool inTrash(const QByteArray& bytes) const
    {
        for (const QString& folder : {qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files",
                                      m_f.catalogue.root() + "/.Trash-" +
                                          userNumber() + "/files"}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                if (Catalogue::read(it.next()) == bytes)
                    return true;
            }
        }
        return false;
    }
    // The model's keys have "/" between the names, as the snapshot's; the browser's paths are
    // the host's.
    QString key(const QString& path) const
    {
        return QDir::fromNativeSeparators(path.mid(m_f.catalogue.temp().size()));
    }
    /// The path a key names, in the host's separators, as the window hands paths over.
    QString pathOf(const QString& key) const
    {
        return m_f.catalogue.temp() + QDir::toNativeSeparators(key);
    }
    template <typename T>
    const T& pick(const QList<T>& list) { return list[m_random.bounded(int(list.size()))]; }

    void log(const QString& what)
    {
        m_log.append(what);
        if (m_log.size() > 70)
            m_log.removeFirst();
    }

    QStringList folders() const
    {
        QStringList list = {m_f.catalogue.root()};
        for (auto it = m_model.begin(); it != m_model.end(); ++it) {
            if (it.value() == kFolder && it.key().startsWith(key(m_f.catalogue.root())))
                list.append(pathOf(it.key()));
        }
        return list;
    }

    QString oneStep()
    {
        const int roll = int(m_random.bounded(100));
        if (roll < 8) {
            const EntryKind kind = pick(QList<EntryKind>{EntryKind::Branch, EntryKind::ValueNode,
                                                         EntryKind::FileLink,
                                                         EntryKind::RegistryLink});
            log(QString("select kind %1").arg(kindCaption(kind)));
            m_f.browser.selectKind(kind);
            holdsNothing(); // the boxes are emptied
        } else if (roll < 16) {
            const QString path = pick(folders());
            log("go to " + key(path));
            m_f.browser.setBranchPath(path);
        } else if (roll < 30) {
            const QString name = pick(kNames);
            log("type name \"" + name + '"');
            m_f.browser.setNameText(name);
        } else if (roll < 38) {
            if (state().fileNames.isEmpty())
                return {};
            const QString name = pick(state().fileNames);
            log("click " + name);
            m_f.browser.selectEntry(name);
        } else if (roll < 46) {
            QStringList lines;
            for (int n = int(m_random.bounded(1, 4)); n > 0; --n)
                lines.append(m_random.bounded(40) == 0 ? QString(20000, u'v') : pick(kLines));
            const QString text = lines.join("\r\n") + (m_random.bounded(2) ? "\r\n" : "");
            log("type value \"" + text.left(60) + '"');
            m_f.browser.setValueText(text);
        } else if (roll < 51) {
            const QString target =
                pick(QStringList{m_text, "a,b", "echo \"a, b\"", "{App}[S](k)", "  x", ""});
            log("type target \"" + target + '"');
            m_f.browser.setTargetText(target);
        } else if (roll < 60) {
            const bool entry = state().selectedKind != EntryKind::Branch;
            const qsizetype before = m_f.view.failures.size();
            const Tree model = m_model;
            const QString divergence =
                command("add", Titles::cantAdd(), [this] { m_f.browser.addItem(); }, expectAdd());
            if (!divergence.isEmpty() || m_f.view.failures.size() > before)
                return divergence;
            const Tree after = m_model;
            m_model = model;
            recordChange(after, state().selectedKind);
            m_model = after;
            if (entry)
                see(key(joinPath(state().fileFolder, state().fnText)));
            return divergence;
        } else if (roll < 68) {
            return remove();
        } else if (roll < 72) {
            return undoOrRedo(m_random.bounded(3) != 0);
        } else if (roll < 80) {
            if (state().updateEnabled) // as the window's button
                return update();
        } else if (roll < 88) {
            return open();
        } else if (roll < 90) {
            if (!state().freshenEnabled)
                return {};
            return command("refresh", QString(), [this] { m_f.browser.refreshLink(); },
                           Expect{true, m_model});
        } else if (roll < 95) {
            otherWriter();
        } else if (roll < 97) {
            return followDisk();
        } else if (m_inject) {
            toggleFault();
        }
        return {};
    }

    struct Expect
    {
        bool succeeds = false;
        Tree after;
    };

    Expect refused() const { return {false, m_model}; }

    Expect expectAdd() const
    {
        const QString name = state().fnText;
        Expect e{true, m_model};
        if (leavesTheBranch(name))
            return refused();
        if (state().selectedKind == EntryKind::Branch) {
            const QString k = key(joinPath(state().dirPath, name));
            if (name.isEmpty() || name.startsWith(u'.') || notPortable(name) || m_model.contains(k))
                return refused();
            e.after.insert(k, kFolder);
        } else {
            const QString full = completeEntryName(name, state().filePattern);
            const QString k = key(joinPath(state().fileFolder, full));
            if (full.startsWith(u'.') || notPortable(full) || m_model.contains(k))
                return refused();
            e.after.insert(k, "[New]\r\n");
        }
        return e;
    }

    Expect expectRemove() const
    {
        Expect e{true, m_model};
        if (state().selectedKind == EntryKind::Branch) {
            if (!isDeeperThanRoot(state().dirPath, m_f.catalogue.root()))
                return e; // the root is never removed, and nothing is said
            const QString k = key(state().dirPath);
            for (auto it = m_model.begin(); it != m_model.end(); ++it) {
                if (it.key().startsWith(k + '/'))
                    return refused();
            }
            e.after.remove(k);
            return e;
        }
        const QString name = state().fnText;
        const QString k = key(joinPath(state().fileFolder, name));
        if (leavesTheBranch(name) || !m_model.contains(k) || m_model.value(k) == kFolder)
            return refused();
        e.after.remove(k);
        return e;
    }

    QString remove()
    {
        const bool entry = state().selectedKind != EntryKind::Branch;
        const QString k = key(joinPath(state().fileFolder, state().fnText));
        // A carried-over name the branch shown does not hold is refused without a question.
        const bool asks = entry && m_f.browser.nameCarriedOver() &&
                          !leavesTheBranch(state().fnText) && m_model.contains(k);
        m_f.view.confirmAnswer = m_random.bounded(2);
        // Where the drive has no usable trash (the small disk full), the user deletes for good.
        m_f.view.answerConfirm = [this](const QString& question) {
            return question.contains("for good") || m_f.view.confirmAnswer;
        };
        const QByteArray bytes = m_model.value(k);
        const qsizetype before = m_f.view.failures.size();
        const qsizetype asked = m_f.view.confirmQuestions.size();
        const Tree model = m_model;
        const Expect expect = asks && !m_f.view.confirmAnswer ? Expect{true, m_model}
                                                              : expectRemove();
        if (asks)
            log(QString("  (a name from another branch: %1)")
                    .arg(m_f.view.confirmAnswer ? "confirms" : "cancels"));
        const QString divergence =
            command("remove", Titles::cantRemove(), [this] { m_f.browser.removeItem(); }, expect);
        if (!divergence.isEmpty())
            return divergence;
        const qsizetype questions = m_f.view.confirmQuestions.size() - asked;
        const bool forGood = questions > 0 && m_f.view.confirmQuestions.last().contains("for good");
        if (asks != (questions - (forGood ? 1 : 0) > 0))
            return asks ? "remove of a name from another branch did not ask"
                        : "remove asked about a name chosen in the branch shown";
        if (m_f.view.failures.size() > before || (asks && !m_f.view.confirmAnswer))
            return {};
        // What the window knew or showed is gone; another entry it shows stays known.
        if (k == m_seenKey)
            m_seenKey.clear();
        if (k == m_shownKey)
            m_shownKey.clear();
        if (entry) {
            if (!forGood) {
                if (!inTrash(bytes))
                    return "the removed entry is not in the trash";
                m_steps.resize(m_done);
                m_steps.append(Change{k, bytes, std::nullopt, state().selectedKind});
                m_done = m_steps.size();
            }
        } else if (m_model != model) {
            const Tree after = m_model;
            m_model = model;
            recordChange(after);
            m_model = after;
        }
        return {};
    }

    // The model of the window's history: each command that changed one entry or folder, with
    // what stood there before and after (nothing: not there).
    struct Change
    {
        QString key;
        std::optional<QByteArray> before;
        std::optional<QByteArray> after;
        EntryKind kind;
    };

    // A command changed the model from m_model to after: one key differs.
    void recordChange(const Tree& after, EntryKind kind = EntryKind::Branch)
    {
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (m_model.value(it.key()) != it.value() || !m_model.contains(it.key())) {
                const auto before = m_model.contains(it.key())
                                        ? std::optional<QByteArray>(m_model.value(it.key()))
                                        : std::nullopt;
                if (before == it.value())
                    return;
                m_steps.resize(m_done);
                m_steps.append(Change{it.key(), before, it.value(), kind});
                m_done = m_steps.size();
                return;
            }
        }
        for (auto it = m_model.begin(); it != m_model.end(); ++it) {
            if (!after.contains(it.key())) {
                m_steps.resize(m_done);
                m_steps.append(Change{it.key(), it.value(), std::nullopt, kind});
                m_done = m_steps.size();
                return;
            }
        }
    }

    // Ctrl+Z or Ctrl+Shift+Z. Nothing is ever written over a change the window did not make, nor
    // onto a name taken meanwhile, unasked: here every such question is answered Cancel, so then
    // nothing changes. Otherwise the entry or folder is back exactly as it was.
    QString undoOrRedo(bool undo)
    {
        const bool can = undo ? m_done > 0 : m_done < m_steps.size();
        if (can != (undo ? m_f.browser.canUndo() : m_f.browser.canRedo()))
            return QString("the window %1 %2 where the model %3")
                .arg(can ? "cannot" : "can", undo ? "undo" : "redo", can ? "can" : "cannot");
        if (!can)
            return {};
        Change& change = m_steps[undo ? m_done - 1 : m_done];
        const auto& from = undo ? change.after : change.before;
        const auto& to = undo ? change.before : change.after;
        const bool folder = (from ? *from : *to) == kFolder;
        const auto now = m_model.contains(change.key)
                             ? std::optional<QByteArray>(m_model.value(change.key))
                             : std::nullopt;
        bool children = false;
        for (auto it = m_model.begin(); it != m_model.end(); ++it)
            children = children || it.key().startsWith(change.key + '/');
        // What the step finds decides: as it left it, or changed by someone since.
        const bool asExpected = now == from && !(folder && !to && children);
        m_f.view.confirmAnswer = false;
        m_f.view.answerConfirm = nullptr;
        m_f.view.staleAnswer = StaleAnswer::Cancel;
        // Text typed and not saved, for the entry shown or for another: the undo asks first;
        // Discard drops it, Cancel keeps it and undoes nothing.
        const bool typed = m_f.browser.hasTypedText();
        const UnsavedAnswer unsaved =
            pick(QList<UnsavedAnswer>{UnsavedAnswer::Discard, UnsavedAnswer::Cancel});
        m_f.view.unsavedAnswer = unsaved;
        const EntryKind kindBefore = state().selectedKind;
        const qsizetype before = m_f.view.failures.size();
        const qsizetype asked = m_f.view.confirmQuestions.size() + m_f.view.staleQuestions.size();
        log(QString(undo ? "undo " : "redo ") + change.key +
            (typed ? QString(unsaved == UnsavedAnswer::Cancel ? " (typed text kept)"
                                                               : " (typed text dropped)")
                   : QString()));
        if (undo)
            m_f.browser.undo();
        else
            m_f.browser.redo();
        if (typed && unsaved == UnsavedAnswer::Cancel) {
            if (tree() != m_model)
                return "undo or redo changed the tree though the user kept the typed text";
            if (!m_f.browser.hasTypedText())
                return "the typed text the user kept is gone";
            return {};
        }
        if (typed) {
            if (m_f.browser.hasTypedText())
                return "Discard kept the typed text";
            holdsNothing();
        }
        const Tree now2 = tree();
        const bool wasAsked =
            m_f.view.confirmQuestions.size() + m_f.view.staleQuestions.size() > asked;
        const bool failed = m_f.view.failures.size() > before;
        if (failed) {
            const QString title = m_f.view.failures.last().title;
            if (title != (undo ? Titles::cantUndo() : Titles::cantRedo()))
                return "undo or redo reported under \"" + title + '"';
            if (now2 != m_model)
                return "a failed undo or redo changed the tree";
            if (asExpected && m_fault.isEmpty())
                return "undo or redo failed without a reason: " + m_f.view.failures.last().description;
            return {};
        }
        if (wasAsked || !asExpected) {
            if (now2 != m_model)
                return "undo or redo changed the tree though it had to ask, and was told Cancel";
            if (!asExpected && !wasAsked)
                return "undo or redo found a change it did not make and neither asked nor failed";
            return {};
        }
        Tree expected = m_model;
        if (to)
            expected.insert(change.key, *to);
        else
            expected.remove(change.key);
        if (now2 != expected)
            return "undo or redo left the tree other than expected";
        m_model = now2;
        ++m_undoneOrRedone;
        if (undo)
            --m_done;
        else
            ++m_done;
        if (folder)
            return {};
        // The step is shown where it acted: its kind chosen (the boxes emptied), a value entry
        // that stands opened, a link that stands only chosen (opening it would run it) unless
        // its box held it; what it took away is no longer known.
        if (change.kind != kindBefore && state().selectedKind == change.kind)
            holdsNothing();
        if (to && change.kind == EntryKind::ValueNode) {
            // The box, the caption and the name box name one entry, and the box holds its
            // values: a save that follows writes them back where they came from.
            if (state().xValueText != shownItems(*to))
                return "the undo or redo left the box holding other values than its entry's";
            if (key(joinPath(m_f.catalogue.root(), state().openedPlace)) != change.key ||
                key(joinPath(state().fileFolder, state().fnText)) != change.key)
                return "the caption or the name box names another entry than the undo's";
            see(change.key);
            m_shownKey = change.key;
        } else if (to && change.key == m_shownKey && state().selectedKind == change.kind) {
            see(change.key);
        } else if (!to) {
            if (change.key == m_seenKey)
                m_seenKey.clear();
            if (change.key == m_shownKey)
                m_shownKey.clear();
        }
        return {};
    }

    // Runs a command and holds the tree to the model: a failure under the command's title leaves
    // everything as it was; a success does exactly what was expected.
    template <typename Run>
    QString command(const QString& what, const QString& title, Run run, const Expect& expect)
    {
        log(what + (m_fault.isEmpty() ? QString() : " [" + m_fault + ']'));
        const qsizetype before = m_f.view.failures.size();
        run();
        const qsizetype reported = m_f.view.failures.size() - before;
        ++(reported ? m_refusedCommands : m_doneCommands);
        const Tree now = tree();
        if (reported > 1)
            return what + " reported more than one failure";
        if (reported == 1) {
            const auto& failure = m_f.view.failures.last();
            if (title.isEmpty() || failure.title != title)
                return what + " reported under \"" + failure.title + '"';
            if (now != m_model)
                return what + " failed (" + failure.description + ") yet changed the tree";
            if (expect.succeeds && m_fault.isEmpty())
                return what + " failed without a reason: " + failure.description;
            return {};
        }
        if (!expect.succeeds)
            return what + " succeeded where it must be refused";
        if (now != expect.after)
            return what + " left the tree other than expected";
        m_model = now;
        return {};
    }

    QString update()
    {
        const bool value = state().selectedKind == EntryKind::ValueNode;
        const QString name = state().fnText;
        // A name from another branch: the save asks where, and writes there, or here, or not.
        QString folder = state().fileFolder;
        bool replaceHere = false;
        const bool asksWhere = m_f.browser.nameCarriedOver() && !leavesTheBranch(name);
        if (asksWhere) {
            const SaveWhereAnswer where = pick(QList<SaveWhereAnswer>{
                SaveWhereAnswer::WhereOpened, SaveWhereAnswer::Here, SaveWhereAnswer::Cancel});
            m_f.view.saveWhereAnswer = where;
            const bool openedGone = !QFileInfo(m_f.browser.nameFolder()).isDir();
            log(QString("  (a name from another branch: save %1)")
                    .arg(where == SaveWhereAnswer::Here ? "here"
                         : where == SaveWhereAnswer::Cancel ? "nowhere" : "where opened"));
            const qsizetype asked = m_f.view.saveWhereQuestions.size();
            if (where == SaveWhereAnswer::Cancel || (where == SaveWhereAnswer::WhereOpened && openedGone)) {
                log("update");
                m_f.browser.saveEntry();
                if (m_f.view.saveWhereQuestions.size() != asked + 1)
                    return "update of a name from another branch did not ask where";
                return tree() == m_model ? QString() : "update wrote though the user chose Cancel";
            }
            if (where == SaveWhereAnswer::WhereOpened) {
                folder = m_f.browser.nameFolder();
            } else {
                replaceHere = QFileInfo::exists(joinPath(folder, name));
            }
        }
        const QString k = key(joinPath(folder, name));
        const bool exists = m_model.contains(k);
        QStringList items;
        bool succeeds = !leavesTheBranch(name) && !name.isEmpty() && (exists || !notPortable(name));
        if (value) {
            QStringList lines = state().xValueText.split("\r\n");
            lines.removeIf(isPlaceholder);
            QString text = lines.join("\r\n");
            if (text.endsWith("\r\n"))
                text.chop(2);
            items = text.split("\r\n");
        } else {
            items = {isPlaceholder(state().yValueText) ? QString() : state().yValueText};
        }
        for (const QString& item : std::as_const(items))
            succeeds = succeeds && storable(item);
        succeeds = succeeds && m_model.value(k) != kFolder;
        // Bytes this window has not seen stand under the name (another writer's, or an entry it
        // never opened), or what it saw is gone: it must ask before writing.
        const bool seenHere = k == m_seenKey;
        const bool mustAsk = succeeds && !replaceHere &&
                             (exists ? !(seenHere && m_model.value(k) == m_seenBytes) : seenHere);
        const StaleAnswer answer = pick(
            QList<StaleAnswer>{StaleAnswer::Overwrite, StaleAnswer::Reload, StaleAnswer::Cancel});
        m_f.view.staleAnswer = answer;

        log(QString("update%1").arg(m_fault.isEmpty() ? QString() : " [" + m_fault + ']'));
        const qsizetype before = m_f.view.failures.size();
        const qsizetype asked = m_f.view.staleQuestions.size();
        m_f.browser.saveEntry();
        Tree now = tree();
        const bool wasAsked = m_f.view.staleQuestions.size() > asked;
        if (wasAsked && !mustAsk)
            return "update asked though nothing changed: " +
                   m_f.view.staleQuestions.last().description;
        if (mustAsk && !wasAsked)
            return "update wrote over bytes this window had not seen";
        if (wasAsked) {
            ++m_questions;
            log(QString("  asked, answered %1").arg(int(answer)));
            if (m_f.view.staleQuestions.last().title != Titles::cantUpdate())
                return "the question came under \"" + m_f.view.staleQuestions.last().title + '"';
        }
        if (wasAsked && answer != StaleAnswer::Overwrite) {
            if (now != m_model)
                return "update changed the tree though the user did not choose Overwrite";
            if (answer == StaleAnswer::Reload && m_f.view.failures.size() == before) {
                if (!exists) {
                    holdsNothing();
                    return {};
                }
                see(k);
                m_shownKey = k;
                if (value && state().xValueText != shownItems(m_model.value(k)))
                    return "Reload showed other values than the file holds";
            }
            return {};
        }
        ++(m_f.view.failures.size() > before ? m_refusedCommands : m_doneCommands);
        if (m_f.view.failures.size() > before) {
            if (m_f.view.failures.last().title != Titles::cantUpdate())
                return "update reported under \"" + m_f.view.failures.last().title + '"';
            if (now != m_model)
                return "update failed yet changed the tree";
            if (succeeds && m_fault.isEmpty())
                return "update failed without a reason: " + m_f.view.failures.last().description;
            return {};
        }
        if (!succeeds)
            return "update succeeded where it must be refused";
        // Whatever form the file takes, it reads back as exactly what the box held.
        if (parseItems(now.value(k)) != items)
            return "update wrote " + QString::fromLatin1(now.value(k).left(80)) +
                   ", which does not read back as the box";
        Tree expected = m_model;
        expected.insert(k, now.value(k));
        if (now != expected)
            return "update changed more than its entry";
        recordChange(now, state().selectedKind);
        m_model = now;
        see(k);
        m_shownKey = k;
        return {};
    }

    // The window has read (or written) the entry at k as the model now holds it.
    void see(const QString& k)
    {
        m_seenKey = k;
        m_seenBytes = m_model.value(k);
    }
    // The boxes hold no entry, and none is known: a save then asks wherever something stands.
    void holdsNothing()
    {
        m_seenKey.clear();
        m_shownKey.clear();
    }

    // What the value box shows for a file's bytes.
    static QString shownItems(const QByteArray& bytes)
    {
        QStringList items = parseItems(bytes);
        if (items.isEmpty())
            items = {"[Empty]"};
        return items.join("\r\n") + "\r\n";
    }

    // Another writer on the shared catalogue: a second window saving, an editor writing in place,
    // a sync tool renaming its temporary over an entry or deleting it, or rewriting the same bytes.
    void otherWriter()
    {
        QStringList files;
        for (auto it = m_model.begin(); it != m_model.end(); ++it) {
            if (it.value() != kFolder && it.key().startsWith(key(m_f.catalogue.root())))
                files.append(pathOf(it.key()));
        }
        if (files.isEmpty())
            return;
        // Half the time the entry this window has open: that is where a lost update would be.
        const QString seen = pathOf(m_seenKey);
        const QString path =
            !m_seenKey.isEmpty() && files.contains(seen) && m_random.bounded(2) ? seen : pick(files);
        const QByteArray bytes = pick(
            QList<QByteArray>{"other\r\n", "x, \"y\"\r\n", "\r\n", "apple\r\npear\r\n"});
        const QString how =
            pick(QStringList{"second window", "in place", "by rename", "remove", "same bytes"});
        log("other writer: " + how + ' ' + key(path));
        if (how == "second window") {
            m_otherWindow.browser.setBranchPath(parentPath(path));
            m_otherWindow.browser.selectKind(EntryKind::ValueNode);
            m_otherWindow.browser.selectEntry(lastComponent(path));
            m_otherWindow.browser.openEntry();
            m_otherWindow.browser.setValueText(QString::fromLatin1(bytes));
            m_otherWindow.browser.saveEntry();
        } else if (how == "in place") {
            QFile file(path);
            if (file.open(QIODevice::ReadWrite | QIODevice::Truncate))
                file.write(bytes);
        } else if (how == "by rename" || how == "same bytes") {
            const QString temporary = parentPath(path) + "/.syncthing.tmp";
            Catalogue::write(temporary, how == "same bytes" ? m_model.value(key(path)) : bytes);
            if (!QFile::rename(temporary, path))
                QFile::remove(temporary);
        } else {
            QFile::remove(path);
        }
        ++m_otherWrites;
        m_model = tree();
    }

    // Following the disk changes nothing on it; the lists show the folder as it is, and an open
    // value nobody typed into shows what is on disk now.
    QString followDisk()
    {
        log("follow the disk");
        const QString k = key(joinPath(state().fileFolder, state().fnText));
        const bool follows = state().selectedKind == EntryKind::ValueNode && k == m_seenKey &&
                             k == m_shownKey &&
                             !state().xValueEdited && m_model.contains(k) &&
                             m_model.value(k) != m_seenBytes && m_model.value(k) != kFolder;
        m_f.browser.followDisk();
        if (tree() != m_model)
            return "following the disk changed the tree";
        if (state().fileNames != listEntries(state().fileFolder, state().filePattern))
            return "the entry list differs from the folder after following it";
        if (follows) {
            see(k);
            if (state().xValueText != shownItems(m_model.value(k)))
                return "the unedited value box does not show what is on disk";
        }
        return {};
    }

    // Opening is a double click on a listed entry, which chooses it first.
    QString open()
    {
        if (state().fileNames.isEmpty())
            return {};
        const QString name = pick(state().fileNames);
        log("double-click " + name);
        m_f.browser.selectEntry(name);
        const QString k = key(joinPath(state().fileFolder, name));
        const qsizetype before = m_f.view.failures.size();
        // The list may still show an entry another writer removed since (until the disk is
        // followed): opening it then fails, under its title, changing nothing.
        const bool there = m_model.contains(k) && m_model.value(k) != kFolder;
        const QString divergence = command("open", Titles::cantOpenNode(), [this] { m_f.browser.openEntry(); },
                                           Expect{there, m_model});
        if (!divergence.isEmpty())
            return divergence;
        if (m_f.view.failures.size() > before) {
            holdsNothing(); // emptied before it was read
            return {};
        }
        see(k);
        m_shownKey = k;
        QStringList items = parseItems(m_model.value(k));
        if (items.isEmpty())
            items = {"[Empty]"};
        if (state().selectedKind == EntryKind::ValueNode) {
            if (state().xValueText != items.join("\r\n") + "\r\n")
                return "open showed other values than the file holds";
        } else if (state().yValueText != items.last()) {
            return "open showed another target than the file holds";
        }
        return {};
    }

    void toggleFault()
    {
        if (!m_fault.isEmpty()) {
            log("clear fault " + m_fault);
            clearFault();
            return;
        }
        ++m_faults;
        switch (m_random.bounded(4)) {
        case 0:
            m_fault = "full disk";
            m_disk->fill();
            m_disk->freeUp(m_random.bounded(64 * 1024));
            break;
        case 1:
            m_fault = "read-only";
            if (!m_disk->makeReadOnly())
                m_fault.clear();
            break;
        case 2:
            m_fault = "immutable branch";
            m_immutable = std::make_unique<Immutable>(state().dirPath);
            break;
        default: {
            QStringList files;
            for (auto it = m_model.begin(); it != m_model.end(); ++it) {
                if (it.value() != kFolder)
                    files.append(pathOf(it.key()));
            }
            m_fault = "immutable entry";
            m_immutable = std::make_unique<Immutable>(pick(files));
            break;
        }
        }
        log("inject " + m_fault);
    }

    void clearFault()
    {
        if (m_fault == "full disk")
            m_disk->removeFiller();
        else if (m_fault == "read-only")
            m_disk->makeWritable();
        m_immutable.reset();
        m_fault.clear();
    }

    QRandomGenerator m_random;
    bool m_inject;
    BrowserFixture m_f;
    std::unique_ptr<SmallDisk> m_disk;
    std::unique_ptr<Immutable> m_immutable;
    QString m_fault;
    int m_faults = 0;
    int m_doneCommands = 0;
    int m_refusedCommands = 0;
    QString m_text;
    Tree m_model;
    BrowserOn m_otherWindow; ///< a second window on the same catalogue
    int m_otherWrites = 0;
    int m_questions = 0;
    int m_undoneOrRedone = 0;
    QList<Change> m_steps; ///< the commands the window can undo, then those it can redo
    qsizetype m_done = 0;  ///< how many of m_steps are done
    QString m_seenKey; ///< the entry this window last opened, added or saved
    QByteArray m_seenBytes;
    QString m_shownKey; ///< the entry whose values the boxes hold
    QStringList m_log;
};

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void explore_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        const int steps = qEnvironmentVariableIsSet("ZORBELT_MODEL_STEPS")
                              ? qEnvironmentVariableIntValue("ZORBELT_MODEL_STEPS")
                              : 600;
        if (qEnvironmentVariableIsSet("ZORBELT_MODEL_SEED")) {
            const quint32 seed = quint32(qEnvironmentVariable("ZORBELT_MODEL_SEED").toUInt());
            QTest::addRow("seed %u", seed) << seed << steps;
            return;
        }
        // Fixed seeds, each a regression row once it found something, and one fresh seed.
        for (quint32 seed : {1u, 2u, 3u, 20261213u})
            QTest::addRow("seed %u", seed) << seed << steps;
        const auto fresh = quint32(QDateTime::currentMSecsSinceEpoch());
        QTest::addRow("fresh seed %u", fresh) << fresh << steps;
    }
    void explore()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        Explorer explorer(seed, runAsRoot());
        const QString divergence = explorer.explore(steps);
        qInfo("seed %u: %d steps, %d commands done, %d refused, %d undone or redone, %d writes by "
              "others, %d questions, %d faults injected%s",
              seed, steps, explorer.doneCommands(), explorer.refusedCommands(),
              explorer.undoneOrRedone(), explorer.otherWrites(), explorer.questions(),
              explorer.faults(),
              runAsRoot() ? "" : " (no faults: not root)");
        QVERIFY2(divergence.isEmpty(),
                 qPrintable(QString("seed %1 diverged at %2\nreplay: ZORBELT_MODEL_SEED=%1")
                                .arg(seed)
                                .arg(divergence)));
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
