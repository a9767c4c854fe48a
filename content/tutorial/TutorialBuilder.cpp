/*
 * Turns a list of tutorial steps into scene objects: a controller under the canvas and, for each
 * step, an inactive panel stored in the controller at the step's number. buildTutorial walks the
 * script and buildPanel builds a step's panel, using dim for the strips around the lit object and
 * configure to copy the step's outcome onto the object that takes the click. That object depends
 * on the step's use: the focus objects for taps, a hotspot in the panel for presses, the GOT IT
 * button for explanations. Tap targets are looked up while building, so they must already be under
 * the canvas.
 */
#include "content/tutorial/TutorialScript.h"
#include "content/ui/UiKit.h"
#include "engine/core/Log.h"
#include "game/tutorial/TriggerClick.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStepPanel.h"

namespace {

using eng::SceneObject;
namespace pal = ui::palette;

constexpr eng::Vec2 kCardSize{12.4f, 1.2f};
const eng::Color kDim{0.12f, 0.06f, 0.16f, 0.62f};

// Shared by the three kinds of clickable object, so a new step field that affects clicks needs
// mapping just here. A negative next ends the tutorial: next = -1 sets hideTutorial, while next =
// 4 shows step 4 and leaves it false.
void configure(TutorialClick& click, const TutorialStep& s) {
    click.duringStep = s.number;
    click.showTutorialNumber = s.next;
    click.hideTutorial = s.next < 0;
    click.releaseNewCustomer = s.releaseCustomer;
    click.WaitForCustomer = s.waitForCustomer;
    click.DoubleTap = s.use == TutorialStep::Use::doubleTap;
    click.StartFromNextTutNumber = s.resumeHere;
}

SceneObject* dim(SceneObject* panel, const char* name) {
    eng::Image* img = ui::panel(panel, name, {0, 0}, {1, 1}, kDim, 0);
    img->shape.kind = eng::ShapeKind::Rect;  // square edges, so neighbouring strips meet without a seam
    img->raycastTarget = true;               // everything but the object in the light is out of reach
    return &img->object();
}

SceneObject* buildPanel(SceneObject* controller, SceneObject* canvas, const TutorialStep& s) {
    SceneObject* root = ui::node(controller, "Step" + std::to_string(s.number));
    auto* panel = root->addComponent<TutorialStepPanel>();
    panel->step = s.number;
    panel->focusPaths = s.focus;
    panel->beltOrderOnly = s.beltOrder;
    panel->infoOnly = s.use == TutorialStep::Use::ok;
    // An empty waitText keeps the text the component starts with instead of blanking it.
    if (!s.waitText.empty()) panel->waitFocusText = s.waitText;
    panel->backStep = s.backTo;

    panel->dimTop = dim(root, "DimTop");
    panel->dimBottom = dim(root, "DimBottom");
    panel->dimLeft = dim(root, "DimLeft");
    panel->dimRight = dim(root, "DimRight");
    eng::Image* cover = ui::panel(root, "Cover", {0, 0}, {1, 1}, eng::Color{1, 1, 1, 0.12f}, 0.2f);
    cover->raycastTarget = true;
    panel->cover = &cover->object();
    eng::Image* ring = ui::picture(root, "Ring", "", {0, 0}, {1, 1});
    ring->shape = {.kind = eng::ShapeKind::Ring, .ringWidth = 0.12f};
    ring->color = pal::gold;
    ring->preserveAspect = false;
    ring->raycastTarget = false;
    panel->ring = &ring->object();

    if (s.use == TutorialStep::Use::press) {
        SceneObject* hot = ui::node(root, "Hotspot", {0, 0}, {1, 1});
        // Without press paths the focus itself is the button to press. The paths are handed over
        // as strings and not looked up here, so the popup need not exist yet.
        hot->addComponent<TriggerClick>()->targetPaths = s.press.empty() ? s.focus : s.press;
        configure(*hot->addComponent<TutorialClick>(), s);
        panel->hotspot = hot;
    }

    eng::Image* card = ui::panel(root, "Card", s.card, kCardSize, pal::cream, 0.35f);
    card->shape.outline = 0.06f;
    card->raycastTarget = true;
    SceneObject* c = &card->object();
    panel->card = c;
    const bool ok = s.use == TutorialStep::Use::ok;
    // The GOT IT button takes the card's right end, so the text gets narrower and moves left. It
    // is 12.4 - 3.2 = 9.2 wide around -1.4, reaching x = 3.2, and the button, 2.4 wide around 6.2
    // - 1.45 = 4.75, starts at 3.55.
    const float textWidth = ok ? kCardSize.x - 3.2f : kCardSize.x - 0.6f;
    const float textX = ok ? -1.4f : 0.0f;
    eng::Text* say = ui::label(c, "Text", s.say, {textX, 0.18f}, {textWidth, 0.42f}, 0.36f, pal::ink);
    say->bold = true;
    panel->sentence = say;
    panel->say = s.say;
    panel->hint = ui::label(c, "Hint", "", {textX, -0.32f}, {textWidth, 0.32f}, 0.28f, pal::rose, false);
    if (ok) {
        eng::Button* gotIt =
            ui::button(c, "btnGotIt", "GOT IT", {kCardSize.x / 2 - 1.45f, 0}, {2.4f, 0.85f}, pal::rose);
        configure(*gotIt->object().addComponent<TutorialClick>(), s);
        panel->okButton = &gotIt->object();
    }

    eng::Image* hand = ui::picture(root, "Hand", "emoji:👆", {0, 0}, {0.85f, 0.85f});
    hand->raycastTarget = false;
    panel->hand = &hand->object();

    // The objects a step uses carry its click; popup buttons are pressed through the hotspot instead.
    if (s.use == TutorialStep::Use::tap || s.use == TutorialStep::Use::doubleTap) {
        // All focus paths that resolve get the click, not just the first, because the panel uses
        // the first one shown and that can be a later entry.
        bool found = false;
        for (const std::string& path : s.focus)
            if (SceneObject* o = canvas->find(path)) {
                configure(*o->addComponent<TutorialClick>(), s);
                found = true;
            }
        if (!found)
            eng::log::error("tutorial step " + std::to_string(s.number) + ": nothing to tap at " +
                            s.focus.front());
    }
    root->setActive(false);
    return root;
}

}  // namespace

void buildTutorial(SceneObject* canvas, const TutorialScript& script, TutorialKind kind) {
    SceneObject* root = ui::node(canvas, "Tutorial");
    auto* controller = root->addComponent<TutorialController>();
    controller->MapTutorial = kind == TutorialKind::map;
    controller->InteriorTutorial = kind == TutorialKind::interior;
    for (const TutorialStep& s : script) {
        // Panels are indexed by step number, not by script order, so numbers must be zero or more.
        // Step 7 arriving at size 3 grows the list to 8, and numbers without a step stay empty. If
        // a number occurs twice, the later panel takes the slot.
        if (s.number >= static_cast<int>(controller->Tutorial.size()))
            controller->Tutorial.resize(s.number + 1);
        controller->Tutorial[s.number] = buildPanel(root, canvas, s);
    }
}
