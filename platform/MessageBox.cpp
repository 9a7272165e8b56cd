/*
 * Show adds a notice to one process-wide list and logs it; GetShown hands out that live list by
 * reference, so a later Show or Reset changes what its holder sees.
 */
#include "platform/MessageBox.h"

#include "platform/Log.h"

namespace plat {

namespace {

std::vector<MessageBox::Shown>& Records() {
    static std::vector<MessageBox::Shown> shown;
    return shown;
}

} // namespace

void MessageBox::Show(const std::string& text, const std::string& title) {
    Records().push_back({title, text});
    Log("MessageBox %s: %s", title.c_str(), text.c_str());
}

const std::vector<MessageBox::Shown>& MessageBox::GetShown() {
    return Records();
}

void MessageBox::Reset() {
    Records().clear();
}

} // namespace plat
