// The model components of the registry, at the end of the View menu.
#include "zelsim/command_groups.h"

#include "com/mdicomp.h"
#include "gui/message_box.h"
#include "gui/qt_text.h"
#include "platform/registry.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

// The overflow message spells out this limit, so the two must change together. Commands Connect +
// 1 to Connect + 20 must stay free for components.
constexpr int maxComponents = 20;
constexpr int maxNameLength = 79;

// The component is created when its menu item is chosen, not at start-up. If that fails, the user
// gets a message and no window opens.
void openComponent(zelsimApp& app, const std::string& classId) {
    if (auto component = COMComponent::createFromClsidText(classId))
        app.open(std::make_unique<TMDICOMComponent>(app.comClient(), std::move(*component)));
    else
        messageBox(loadString(Text::ComError), loadString(Text::CanNotCreateComponent));
}

void addComponent(zelsimApp& app, int number, const std::string& name, const std::string& classId) {
    if (number == 1)
        app.frame().appendToViewMenu({});
    // Connect itself belongs to the fixed item at the end of the menu, so numbering starts one
    // above it: component 3 gets Connect + 3.
    const auto command = static_cast<Cmd>(static_cast<int>(Cmd::Connect) + number);
    // The cut is made on the Qt string, in characters rather than bytes, so a multi-byte letter is
    // not split.
    app.frame().appendToViewMenu({command, toStd(toQt(name).left(maxNameLength)).c_str()});
    // The class ID is captured by value, because the caller's string is gone when the command
    // runs.
    app.commands.add(command, [&app, classId] { openComponent(app, classId); });
}

void reportOverflow() {
    messageBox(loadString(Text::ComError), "COM components overflow. To many (over 20) ModelComponents are installed. "
                                           "Not all components can be used, remove (or uninstall) some of them.");
}

} // namespace

void buildComponentMenu(zelsimApp& app) {
    const Registry registry = Registry::load();
    int count = 0;
    for (const std::string& subkey : registry.subkeys("ModelComponents")) {
        // Counting comes before the check for a name and a class ID, so an incomplete entry uses
        // up a number too. With 21 or more entries the loop stops at count 21, which the test at
        // the end recognizes as overflow.
        if (++count > maxComponents)
            break;
        const std::string key = "ModelComponents\\" + subkey;
        const auto name = registry.get(key + "\\Name");
        const auto classId = registry.get(key + "\\CLSID");
        if (name && classId)
            addComponent(app, count, *name, *classId);
    }
    if (count > 0) {
        app.frame().appendToViewMenu({});
        app.frame().appendToViewMenu({Cmd::Connect, "Co&nnect", "Connect an external component to the 68HC11 chip."});
    }
    // Not before start-up is complete: the launcher's intro window would hide the box.
    if (count > maxComponents)
        QTimer::singleShot(0, &app.frame(), reportOverflow);
}

} // namespace zelsim
