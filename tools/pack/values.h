// The small languages inside attribute values: numbers, transforms, frame lists and keyed motion.
#pragma once

#include "platform/timeline.h"
#include "tools/pack/element.h"

namespace latchkey::pack {

std::vector<std::string> words(std::string_view text, std::string_view separators = " \t\r\n");
// "zoom*" matches every name that begins with "zoom".
bool matches(std::string_view pattern, std::string_view name);

// Fails unless the attribute holds from `least` to `most` numbers.
std::vector<double> numbersOf(const Element& element, std::string_view attribute, std::size_t least, std::size_t most);
double numberOf(const Element& element, std::string_view attribute, double fallback);
Rect rectOf(const Element& element, std::string_view attribute);
Matrix transformOf(const Element& element);
std::string toSvg(const Matrix& matrix);

std::vector<Label> labelsOf(const Element& element);
// The highest frame of the enclosing clip that the element's lk:on and lk:keys name.
int lastFrameNamedBy(const Element& element);
// For each frame of the clip, whether the element is on it.
std::vector<bool> framesOf(const Element& element, const Symbol& clip);
// The element's place in its parent: one pose, or with lk:keys one for each frame of the clip.
std::vector<Pose> posesOf(const Element& element, const Symbol& clip);

} // namespace latchkey::pack
