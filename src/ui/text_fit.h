#pragma once
// Shortening a text to a width without hiding that it was shortened.

#include <functional>
#include <string>
#include <string_view>

namespace tevrin {

// The UTF-8 text as it is when it fits `width`; otherwise its beginning and end
// around an ellipsis ("C:\Users\Иван\…\Lands of Lore"), as many whole
// characters of each as fit, the beginning getting the odd one.
std::string shortenedInMiddle(std::string_view utf8, int width, const std::function<int(std::string_view)>& measure);

} // namespace tevrin
