/*
 * Turns one frame's report and widget log into tab-separated text and puts it in place as a whole
 * file. The report's line comes first, then the widgets in the log's order, all built in memory
 * before anything is written. The text builders touch no files and share two helpers, one for
 * escaping and one for rounding; only the last function does I/O, and it hands failures back as
 * text.
 */
#include "app/gfx/node_log.hpp"

#include <cmath>
#include <fstream>
#include <system_error>

namespace plyfold::app::gfx {

namespace {

// Escaping the backslash too keeps the text reversible: a real tab becomes \t, while a typed
// backslash and t become \\t. Other bytes pass through unchanged, so UTF-8 survives.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
}

// Rounds halves away from zero: 12.5 gives 13, -12.5 gives -13. Going through an integer also
// means -0.4 prints as 0, not -0.
void append_number(std::string& out, float v) {
  out += std::to_string(static_cast<long long>(std::lround(v)));
}

}  // namespace

std::string_view access_role_word(ui::AccessRole role) noexcept {
  switch (role) {
    case ui::AccessRole::button:
      return "button";
    case ui::AccessRole::check_box:
      return "check_box";
    case ui::AccessRole::text_field:
      return "text_field";
    case ui::AccessRole::label:
      return "label";
    case ui::AccessRole::heading:
      return "heading";
    case ui::AccessRole::group:
      return "group";
    case ui::AccessRole::segment:
      return "segment";
    case ui::AccessRole::link:
      return "link";
    case ui::AccessRole::tooltip:
      return "tooltip";
    case ui::AccessRole::image:
      return "image";
    case ui::AccessRole::canvas:
      return "canvas";
  }
  // Reached only by a value outside the enumerators; with no default above, a compiler can warn
  // when a new role lacks a word.
  return "label";
}

std::string access_log_text(const ui::AccessLog& log) {
  std::string out;
  for (const ui::AccessNode& node : log) {
    out += access_role_word(node.role);
    out += '\t';
    append_escaped(out, node.label);
    out += '\t';
    append_number(out, node.rect.left);
    out += ' ';
    append_number(out, node.rect.top);
    out += ' ';
    append_number(out, node.rect.right);
    out += ' ';
    append_number(out, node.rect.bottom);
    out += '\t';
    if (node.state.disabled) out += 'd';
    if (node.state.checked) out += 'c';
    if (node.state.selected) out += 's';
    if (node.state.focused) out += 'f';
    out += '\t';
    append_escaped(out, node.state.value);
    out += '\n';
  }
  return out;
}

std::string frame_report_text(const FrameReport& report) {
  std::string out = "input\t" + std::to_string(report.frame) + '\t';
  append_number(out, report.pointer.x);
  out += ' ';
  append_number(out, report.pointer.y);
  out += ' ' + std::to_string(report.width) + ' ' + std::to_string(report.height) + '\t';
  // Digits count from 1: with down[0] and down[2] held, the field reads 13.
  for (int b = 0; b < 5; ++b) {
    if (report.pointer.down[b]) out += static_cast<char>('1' + b);
  }
  if (!report.pointer.known) out += 'o';
  if (report.another_frame) out += 'a';
  const InputTally& t = report.input;
  out += '\t' + std::to_string(t.buttons_released) + ' ' + std::to_string(t.wheel_notches) + ' ' +
         std::to_string(t.keys_released) + ' ' + std::to_string(t.characters) + '\n';
  return out;
}

std::expected<void, std::string> write_access_log(const std::filesystem::path& path,
                                                  const FrameReport& report,
                                                  const ui::AccessLog& log) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    // Binary, so that Windows doesn't turn each newline into two bytes. The inner scope closes the
    // stream before the rename, which Windows can refuse while the file is open.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    const std::string text = frame_report_text(report) + access_log_text(log);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open or write leaves the stream failed, so this one test catches both, and the file
    // at `path` is still the previous one.
    if (!out.flush()) return std::unexpected("couldn't write " + tmp.string());
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) return std::unexpected(ec.message());
  return {};
}

}  // namespace plyfold::app::gfx
