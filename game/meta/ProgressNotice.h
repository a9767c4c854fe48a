#pragma once
// The map's notice about the saved progress: when the store had to be repaired at start (restored
// from its backup, begun afresh) or cannot be saved, the player reads it here once, on the first map
// of the session, and closes it with its button or the back key. It is a root of the scene of its
// own, drawn after the whole canvas, so nothing the map opens under the canvas (the first lesson of a
// new game dims the screen and keeps itself on top there) covers it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ProgressNotice : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> txtMessage;
    std::string message;

    // Opens the notice on the canvas when the store has one this session; true when opened.
    static bool showIfAny();
    // Puts the message into its label, in lines that fit the card.
    void showMessage();
    // Bound to the button and the back key.
    void Close();

  protected:
    void start() override;
};
