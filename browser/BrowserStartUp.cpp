// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, kind selection and the entry list: how the browser comes to its first state.
#include "browser/Browser.h"

#include "store/Branches.h"
#include "store/Failure.h"
#include "store/Listing.h"

#include <QFileInfo>

namespace zorbelt {

Browser::Browser(BrowserView& view, BrowserQuestions& questions, LinkServices services)
    : m_view(view), m_questions(questions), m_services(std::move(services)),
      m_root(m_services.places.root)
{
}

Browser::~Browser() = default;

bool Browser::startUp()
{
    // The port-check tool is looked for the way any entry is: by listing its name.
    m_state.fileFolder = m_services.places.toolFolder;
    m_state.filePattern = QStringLiteral("Kelvorn.exe");
    m_lists.rereadFileList();
    m_state.kindEnabled[kindIndex(EntryKind::PortLink)] = !m_state.fileNames.isEmpty();
    m_view.showField(Field::Kinds);

    if (!QFileInfo(m_root).isDir()) {
        const Places& places = m_services.places;
        const NewCatalogue answer =
            m_questions.confirmCreateDatabase(m_root, !places.demo.isEmpty());
        if (answer == NewCatalogue::None)
            return false;
        try {
            createRoot(m_root, places.makeParents(),
                       answer == NewCatalogue::Demo ? places.demo : QString());
        } catch (const Failure& failure) {
            m_questions.reportFailure(failure.description(), Titles::cantAdd(), m_root);
            return false;
        }
    }

    // The root is listed once, with the pattern the first kind shows: moving there with the
    // tool's pattern would list a large root for a name it never holds.
    m_state.filePattern = kindPattern(EntryKind::ValueNode);
    setBranchPath(m_root);
    m_lists.setFileFolder(m_state.dirPath);
    selectKind(EntryKind::ValueNode);
    return true;
}

void Browser::selectKind(EntryKind kind)
{
    stopRun(); // what it shows is the other kind's
    m_state.selectedKind = kind;
    m_view.showField(Field::Kinds);
    m_lists.setFilePattern(kindPattern(kind));

    const bool branch = kind == EntryKind::Branch;
    const bool link = isLinkKind(kind);
    m_state.xValueEnabled = !branch;
    m_state.xValueColour = branch ? BoxColour::InactiveBorder : BoxColour::WindowBackground;
    if (!branch)
        m_state.xValueLocked = link;
    m_state.yValueEnabled = link;
    m_state.yValueColour = link ? BoxColour::WindowBackground : BoxColour::InactiveBorder;
    m_state.freshenEnabled = link;
    m_state.updateEnabled = !branch;
    m_view.showField(Field::Value);
    m_view.showField(Field::Target);
    m_view.showField(Field::Buttons);

    clearFields();
}

void Browser::clearFields()
{
    m_session.emptyValue();
    m_session.emptyTarget();
    m_session.choose(QString());
    m_session.holdsNothing();
}

} // namespace zorbelt
