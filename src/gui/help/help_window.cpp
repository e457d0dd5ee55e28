/*
 * Shows help topics in a browser window with buttons for the contents and the history.
 * showHelpTopic reads and checks the file, picks or creates the window that belongs to the current
 * parent, and hands it the file and the context number. The window turns the number into a topic
 * name and sets that as the browser's source; the browser then asks loadResource for the page, as
 * it also does when the user follows a link.
 */
#include "gui/help/help_window.h"

#include "gui/help/help_contexts.h"
#include "gui/help/help_file.h"
#include "gui/help/help_markup.h"
#include "gui/icons.h"
#include "gui/message_box.h"
#include "gui/qt_text.h"
#include "gui/version.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zelsim {
namespace {

/// %1 is the fixed-pitch family, %2 the shade behind examples and headings, %3 the colour of a table's lines.
constexpr const char* topicStyle = R"(
    code, pre { font-family: '%1'; }
    p, ul, ol, table { margin-top: 6px; margin-bottom: 6px; }
    li { margin-bottom: 3px; }
    pre { margin: 0; }
    th { text-align: left; }
    th, .example { background-color: %2; }
    .grid { border-collapse: collapse; }
    .grid th, .grid td { border: 1px solid %3; }
)";

/// A topic's name is its address, which leaves following links and the history to the base class.
class TopicBrowser final : public QTextBrowser {
public:
    TopicBrowser() {
        // The style sheet affects only HTML that is set later, so it has to be in place before the
        // first topic. The three-argument arg() fills all places in one pass.
        document()->setDefaultStyleSheet(QString(topicStyle)
                                             .arg(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                                                  palette().color(QPalette::Window).name(),
                                                  palette().color(QPalette::Mid).name()));
        document()->setDocumentMargin(14);
        document()->setIndentWidth(24);
    }

    void showContext(unsigned context) {
        // The type is given so that it need not be guessed from a file extension, which a topic
        // name need not have.
        if (const HelpTopic* topic = file.find(context))
            setSource(toQt(topic->name), QTextDocument::HtmlResource);
    }

    // Called by the base class for each page it loads. A link to an unknown name thus shows a
    // sentence instead of an empty page.
    QVariant loadResource(int /*type*/, const QUrl& name) override {
        const HelpTopic* topic = file.find(toStd(name.toString()));
        return helpToHtml(topic ? toQt(topic->text) : "The help file does not have this topic.");
    }

    HelpFile file;
};

class HelpWindow final : public QWidget {
public:
    // The Window flag gives a child widget a window of its own, while the owner still deletes it.
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
        setWindowTitle(QString(applicationName) + " help");
        setWindowIcon(loadIcon(Icon::Help));
        resize(QSize(740, 640).boundedTo(screen()->availableSize() * 0.9));

        connect(addButton("&Contents"), &QPushButton::clicked, this,
                [this] { browser->showContext(help_context::contents); });
        addHistoryButton("&Back", &QTextBrowser::backward, &QTextBrowser::backwardAvailable);
        addHistoryButton("&Forward", &QTextBrowser::forward, &QTextBrowser::forwardAvailable);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(browser);

        new QShortcut(QKeySequence::Cancel, this, [this] { close(); });
        // A finished dialog may merely be hidden, which would leave its help window standing.
        if (const auto* dialog = qobject_cast<QDialog*>(owner))
            connect(dialog, &QDialog::finished, this, &QWidget::close);
    }

    // The context must be in the file, as showHelpTopic makes sure. The file goes in first, since
    // showContext looks the number up in it.
    void present(HelpFile file, unsigned context) {
        browser->file = std::move(file);
        browser->showContext(context);
        browser->setFocus();
        // Only the minimized bit is cleared, so a maximized window stays so; show() alone would
        // not restore it.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }

private:
    QPushButton* addButton(const QString& text) {
        auto* button = new QPushButton(text);
        // Keeps the keyboard with the text, so that it can still be scrolled by keys after a
        // click.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
        return button;
    }

    void addHistoryButton(const QString& text, void (QTextBrowser::*go)(), void (QTextBrowser::*available)(bool)) {
        QPushButton* button = addButton(text);
        // The history starts empty; from then on the browser's own signal switches the button.
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, browser, go);
        connect(browser, available, button, &QWidget::setEnabled);
    }

    QHBoxLayout* buttons = new QHBoxLayout;
    TopicBrowser* browser = new TopicBrowser;
};

// Looks among the owner's direct children, so each owner has at most one help window, and a closed
// one is used again with its history.
HelpWindow& helpWindowOf(QWidget& owner) {
    for (QObject* child : owner.children())
        if (auto* window = dynamic_cast<HelpWindow*>(child))
            return *window;
    return *new HelpWindow(&owner);
}

} // namespace

void showHelpTopic(const std::string& fileName, unsigned context) {
    const auto complain = [&](const std::string& complaint) {
        messageBox(loadString(Text::SimulatorMessage), "The help file \"" + fileName + "\" " + complaint);
    };
    // Read anew on each call, so a changed file or setting takes effect without a restart. Both
    // checks come before the window is touched, and a failure leaves an open one as it was.
    const auto text = readFile(locateHelpFile(fileName, toStd(QCoreApplication::applicationDirPath())));
    if (!text)
        return complain("can not be opened.");
    HelpFile file(*text);
    if (!file.find(context))
        return complain("does not have this topic.");
    helpWindowOf(*dialogParent()).present(std::move(file), context);
}

} // namespace zelsim
