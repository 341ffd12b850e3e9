/*
 * Reads a figure's SVG into layers, fills in the shared parts it uses, and renders chosen layers
 * of it. An SVG that refers to shared parts must go through SharedParts::Complete before it
 * becomes a Drawing, which looks nowhere but in its own document. Posing and rendering work on
 * copies of that document. SVG's y runs down, so it is negated when read and again when written.
 */
#include "tools/pack/figures/drawing.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/base/log.h"

namespace Pack {
namespace {

void Load(pugi::xml_document& document, std::string_view svg) {
  const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size());
  if (result) return;
  Fail("line {}: {}", 1 + std::ranges::count(svg.substr(0, result.offset), '\n'), result.description());
}

std::string TextOf(const pugi::xml_node& node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// Splits at white space and stops at the first piece that is not a T, so "1 2 x" gives two floats.
// A missing attribute reads as empty text and gives an empty list.
template <class T>
std::vector<T> ListOf(const pugi::xml_attribute& attribute) {
  std::istringstream text(attribute.value());
  return {std::istream_iterator<T>(text), {}};
}

// Gives the first match in document order, or a null node, which tests as false.
pugi::xml_node FindById(const pugi::xml_node& root, std::string_view id) {
  return root.find_node([id](const pugi::xml_node& node) { return node.attribute("id").value() == id; });
}

// The id in href="#id" or in any="url(#id)"; else empty.
std::string ReferenceIn(const pugi::xml_attribute& attribute) {
  const std::string value = attribute.value();
  const std::string_view url = "url(#";
  // In "url(#glow)" the bracket is at 9 and the prefix has 5 letters, so 4 are taken from position
  // 5.
  if (value.starts_with(url)) return value.substr(url.size(), value.find(')') - url.size());
  // The test of the name accepts both href and xlink:href, and keeps a colour such as fill="#fff"
  // from passing for an id.
  return std::string_view(attribute.name()).ends_with("href") && value.starts_with('#') ? value.substr(1)
                                                                                        : "";
}

std::vector<std::string> References(const pugi::xml_document& document) {
  std::vector<std::string> ids;
  for (const pugi::xpath_node& found : document.select_nodes("//@*[contains(., '#')]")) {
    if (std::string id = ReferenceIn(found.attribute()); !id.empty()) ids.push_back(std::move(id));
  }
  return ids;
}

std::string FirstLooseReference(const pugi::xml_document& document) {
  for (const std::string& id : References(document)) {
    if (!FindById(document, id)) return id;
  }
  return "";
}

Drawing::Layer ReadLayer(const pugi::xml_node& node) {
  // The mere presence of data-hidden hides a layer, as empty() asks whether the attribute exists.
  // A layer is in the still unless data-still says otherwise.
  Drawing::Layer layer{.name = node.attribute("id").value(),
                       .parent = node.attribute("data-parent").value(),
                       .skins = ListOf<std::string>(node.attribute("data-skin")),
                       .hidden = !node.attribute("data-hidden").empty(),
                       .inStill = node.attribute("data-still").as_bool(true)};
  if (layer.name.empty()) Fail("a <{}> in #figure has no id", node.name());
  if (const pugi::xml_attribute pivot = node.attribute("data-pivot")) {
    const auto numbers = ListOf<float>(pivot);
    if (numbers.size() != 2) Fail("{}: data-pivot must be \"x y\"", layer.name);
    // "10 20" in the drawing becomes (10, -20), since y is up from here on.
    layer.pivot = {numbers[0], -numbers[1]};
  }
  return layer;
}

// Comments and text are children too, and defs only holds shapes for others to use; none of them
// is a bone.
bool IsLayer(const pugi::xml_node& node) {
  return node.type() == pugi::node_element && std::string_view(node.name()) != "defs";
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
  // Appending alone would leave two attributes of one name. Removing one that is not there does
  // nothing.
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

}  // namespace

void SharedParts::Add(std::string_view svg) {
  pugi::xml_document document;
  Load(document, svg);
  for (const pugi::xpath_node& found : document.select_nodes("//*[@id]")) {
    const std::string id = found.node().attribute("id").value();
    // An element with an id inside another such element is stored on its own and also within the
    // outer one's text, so either can be used by itself.
    if (!_elements.emplace(id, TextOf(found.node())).second) Fail("there is already a shared part {}", id);
  }
}

std::string SharedParts::Complete(std::string_view svg) const {
  pugi::xml_document document;
  Load(document, svg);
  pugi::xml_node defs = document.document_element().append_child("defs");
  // A copied part may itself refer to others, so the search starts again after each copy. If the
  // figure uses a, and a uses b, two rounds copy both.
  for (std::string id; !(id = FirstLooseReference(document)).empty();) {
    const auto element = _elements.find(id);
    if (element == _elements.end()) Fail("#{} is neither in this figure nor a shared part", id);
    defs.append_buffer(element->second.data(), element->second.size());
  }
  const pugi::xml_node figure = FindById(document, "figure");
  for (const std::string& id : References(document)) {
    // Such a reference finds the bone, so the loop above never missed the shared part and the
    // wrong shape would be drawn without notice.
    if (_elements.contains(id) && figure.find_child_by_attribute("id", id.c_str())) {
      Fail("the bone {} hides the shared part of that name", id);
    }
  }
  return TextOf(document);
}

Drawing::Drawing(std::string_view svg) {
  Load(_document, svg);
  const pugi::xml_node figure = FindById(_document, "figure");
  if (!figure) Fail("there is no group with the id \"figure\"");
  // Taken from the start, so that no layer can be called root.
  std::set<std::string> names{"root"};
  for (const pugi::xml_node& node : figure.children()) {
    if (!IsLayer(node)) continue;
    _layers.push_back(ReadLayer(node));
    if (!names.insert(_layers.back().name).second) Fail("there is already a bone {}", _layers.back().name);
  }
}

std::vector<std::string> Drawing::skins() const {
  return ListOf<std::string>(_document.document_element().attribute("data-skins"));
}

float Drawing::Ground(float fallback) const {
  return _document.document_element().attribute("data-ground").as_float(fallback);
}

float Drawing::pixelsPerUnit() const {
  return _document.document_element().attribute("data-resolution").as_float(kPixelsPerUnit);
}

Rect Drawing::box() const {
  const auto box = ListOf<float>(_document.document_element().attribute("viewBox"));
  if (box.size() != 4) Fail("the viewBox must be \"x y width height\"");
  // The box's top in SVG is its greatest y here: "0 -100 120 130" becomes (0, -30) to (120, 100).
  return {{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};
}

Drawing Drawing::PosedForStill() const {
  // A pugi document has no copy constructor, so the copy is made by way of its text.
  Drawing posed(TextOf(_document));
  for (const pugi::xml_node& bone : FindById(posed._document, "figure").children()) {
    const pugi::xml_attribute pose = bone.attribute("data-still-pose");
    // SVG applies the leftmost transform last, so the pose moves the bone as its own transform has
    // already placed it.
    if (pose) Set(bone, "transform", fmt::format("{} {}", pose.value(), bone.attribute("transform").value()));
  }
  return posed;
}

Bitmap Drawing::Render(const std::set<std::string>& layers, const Rect& view, Vec2 size,
                       float pixelsPerUnit) const {
  pugi::xml_document document;
  document.reset(_document);
  pugi::xml_node root = document.document_element();
  // The view's upper edge comes first: heights from -30 to 100 give a viewBox that starts at y
  // -100. The picture's size is set apart from it, so the ratio of the two is the scale.
  Set(root, "viewBox", fmt::format("{} {} {} {}", view.min.x, -view.max.y, view.width(), view.height()));
  Set(root, "width", fmt::format("{}", size.x));
  Set(root, "height", fmt::format("{}", size.y));
  // The other layers stay as definitions, since these may use their shapes.
  const pugi::xml_node figure = FindById(root, "figure");
  pugi::xml_node defs = root.append_child("defs");
  for (const Layer& layer : _layers) {
    if (!layers.contains(layer.name))
      defs.append_move(figure.find_child_by_attribute("id", layer.name.c_str()));
  }
  return RasterizeSvg(TextOf(document), pixelsPerUnit);
}

}  // namespace Pack
