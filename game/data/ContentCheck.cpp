/*
 * Both overloads run the loader's dry check, which installs no content, and turn its problem list
 * into text and an exit code; the shorter one just supplies standard output.
 */
#include "game/data/ContentCheck.h"

#include <iostream>

#include "game/data/ContentLoader.h"

int runCheckContent(const std::string& dir, const std::vector<KitchenInventory>* kitchens) {
    return runCheckContent(dir, std::cout, kitchens);
}

int runCheckContent(const std::string& dir, std::ostream& out,
                    const std::vector<KitchenInventory>* kitchens) {
    const ContentProblems problems = ContentLoader::checkContent(dir, kitchens);
    for (const ContentProblem& p : problems.all()) out << p.text() << '\n';
    const int errors = problems.errorCount();
    // Every problem is an error or a warning, so 5 problems with 2 errors leave 3 warnings.
    const int warnings = static_cast<int>(problems.size()) - errors;
    if (errors == 0) {
        out << "content in " << dir << " is usable (" << warnings << " warning" << (warnings == 1 ? "" : "s")
            << ")\n";
        return 0;
    }
    out << errors << " problem" << (errors == 1 ? "" : "s") << " in the content in " << dir << '\n';
    return 1;
}
