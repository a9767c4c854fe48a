/*
 * Checks that the built scenes and templates hold what the contract tables promise. checkContract
 * first looks up the template names, then has withOwner build the owner of each path and tag entry
 * in an engine of its own and searches the objects it gets back. Each broken promise becomes one
 * line of text, so an empty result means the contract is kept.
 */
#include "content/ContractCheck.h"

#include <functional>
#include <memory>

#include "content/Content.h"
#include "content/scenes/ShopTheme.h"
#include "engine/core/Engine.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/contract/ContractTable.h"
#include "game/progress/GlobalFunctions.h"

namespace {

using Objects = std::vector<eng::SceneObject*>;

// Lists the object itself first, then its descendants depth first, each parent before its
// children.
void collect(eng::SceneObject* o, Objects& out) {
    out.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i) collect(o->child(i), out);
}

bool hasKind(const eng::SceneObject& o, ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Object:
            return true;
        case ObjectKind::Image:
            return o.getComponent<eng::Image>() != nullptr;
        case ObjectKind::Text:
            return o.getComponent<eng::Text>() != nullptr;
        case ObjectKind::Button:
            return o.getComponent<eng::Button>() != nullptr;
    }
    return false;
}

const char* kindName(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Object:
            return "an object";
        case ObjectKind::Image:
            return "an image";
        case ObjectKind::Text:
            return "a text";
        case ObjectKind::Button:
            return "a button";
    }
    return "?";
}

// Builds the owner's objects in a fresh headless engine and hands every object of them to `use`.
using Adjust = std::function<void(eng::Engine&)>;

// Calls `use` once for a scene or a template, but once per customer template for the customers.
// The engine lives only as long as this call, so `use` must not keep the pointers. `adjust` may be
// empty; it runs after the content is registered and can therefore alter it.
void withOwner(const ContractOwner& owner, const Adjust& adjust,
               const std::function<void(const Objects&)>& use) {
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    registerContent(engine);
    if (adjust) adjust(engine);
    engine.create("GlobalFunctions")->addComponent<GlobalFunctions>();
    Objects all;
    switch (owner.kind) {
        case ContractOwner::Kind::Scene:
            // An unknown scene gives an empty list, which the callers report as a missing object.
            // A template that yields no object ends the same way.
            if (!engine.scenes().hasScene(owner.name)) return use({});
            engine.scenes().loadSceneNow(owner.name);
            driver.step();
            engine.forEachObject([&](eng::SceneObject& o) { all.push_back(&o); }, false);
            break;
        case ContractOwner::Kind::Template:
            if (eng::SceneObject* o = engine.templates().instantiate(owner.name)) collect(o, all);
            break;
        case ContractOwner::Kind::Customers:
            for (int shop = 1; shop <= 4; ++shop)
                for (int i = 1; i <= ShopTheme::kCustomerTemplates; ++i) {
                    // A fresh list for each template makes every customer satisfy the entry alone.
                    // One that lacks the object is not hidden by another that has it, and three
                    // such templates add three equal lines.
                    Objects one;
                    if (eng::SceneObject* o =
                            engine.templates().instantiate(ShopTheme::customerTemplatePath(shop, i)))
                        collect(o, one);
                    use(one);
                }
            return;
    }
    use(all);
}

}  // namespace

// Replaces the installed preference store and leaves the new one in place on return, so a caller
// that needs its own store must install it again.
std::vector<std::string> checkContract(const Adjust& adjust) {
    // Building scenes writes first-run values; they go to a store of their own, never the player's.
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    std::vector<std::string> problems;
    {
        eng::HeadlessDriver driver;
        registerContent(driver.engine());
        if (adjust) adjust(driver.engine());
        for (const std::string& path : ContractTable::templates())
            if (!driver.engine().templates().has(path))
                problems.push_back("contract: no template \"" + path + "\"");
    }
    for (const ContractPath& entry : ContractTable::paths()) {
        withOwner(entry.owner, adjust, [&](const Objects& objects) {
            bool found = false, rightKind = false;
            for (eng::SceneObject* o : objects) {
                // The path is tried from every object of the owner, so it may match more than
                // once. One match of the right kind is enough: an image and a button at the same
                // path satisfy a button entry.
                if (eng::SceneObject* at = o->find(entry.path)) {
                    found = true;
                    rightKind = rightKind || hasKind(*at, entry.kind);
                }
            }
            if (!found)
                problems.push_back("contract: " + entry.owner.describe() + " has no object at \"" +
                                   entry.path + "\"");
            else if (!rightKind)
                problems.push_back("contract: " + entry.owner.describe() + ": \"" + entry.path +
                                   "\" is not " + kindName(entry.kind));
        });
    }
    for (const ContractTag& entry : ContractTable::tags()) {
        withOwner(entry.owner, adjust, [&](const Objects& objects) {
            for (eng::SceneObject* o : objects)
                if (o->tag() == entry.tag) return;
            problems.push_back("contract: " + entry.owner.describe() + " has no object tagged \"" +
                               entry.tag + "\"");
        });
    }
    return problems;
}
