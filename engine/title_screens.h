// The screens before play: the intro, the title with its language panel and confirm box, and the instructions.
#pragma once

#include "engine/context.h"

namespace latchkey {

class TitleScreens {
public:
    explicit TitleScreens(GameContext& context) : _context(context) {}

    void addHandler();
    void startHandler();
    void instHandler();

private:
    void btnPlayclickfun();
    void beginNewGame();
    void continueGame();

    void LangFun();
    // `number` counts from 1.
    void showLanguage(int number);
    void Titlecontinuefun();
    void storeLanguage();

    GameContext& _context;
    Clip _confirmBox;
};

} // namespace latchkey
