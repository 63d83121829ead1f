// A package on the stage without any code, for tests that drive its clips themselves.
#pragma once

#include "app/headless.h"
#include "platform/node.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::test {

struct BareStage {
    explicit BareStage(const std::string& package, const std::filesystem::path& packages = packageFolder())
        : app({.saves = saves.path(),
               .packages = packages,
               .catalogue = [](Movie&) { return std::make_unique<Program>(); },
               .root = package}) {}

    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    ScratchFolder saves;
    Headless app;
    Stage& stage = app.stage();
    Clip root = stage.root();
    Movie& movie = root.node()->movie();
};

} // namespace latchkey::test
