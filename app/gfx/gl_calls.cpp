/*
 * Fills the table of OpenGL function pointers by asking SDL for each entry point by name, and
 * reports whether all were found. The table may be called through only after `load_all` has
 * returned true.
 */
#include "app/gfx/gl_calls.hpp"

namespace plyfold::app::gfx {

namespace {

// `F` is deduced from the member, so the untyped address is cast to that call's own signature; the
// compiler cannot check that the name belongs to the member.
template <typename F>
bool load(F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
  return f != nullptr;
}

}  // namespace

bool Gl::load_all() {
  // The chain stops at the first null: were glClear missing, a fresh table would have `ClearColor`
  // set but `Finish` and those after it still null.
  return load(GetString, "glGetString") && load(GetIntegerv, "glGetIntegerv") &&
         load(CreateShader, "glCreateShader") && load(ShaderSource, "glShaderSource") &&
         load(CompileShader, "glCompileShader") && load(GetShaderiv, "glGetShaderiv") &&
         load(DeleteShader, "glDeleteShader") && load(CreateProgram, "glCreateProgram") &&
         load(AttachShader, "glAttachShader") && load(LinkProgram, "glLinkProgram") &&
         load(GetProgramiv, "glGetProgramiv") && load(DeleteProgram, "glDeleteProgram") &&
         load(Viewport, "glViewport") && load(ClearColor, "glClearColor") &&
         load(Clear, "glClear") && load(Finish, "glFinish") && load(Enable, "glEnable") &&
         load(Disable, "glDisable") && load(Scissor, "glScissor") &&
         load(GenTextures, "glGenTextures") && load(DeleteTextures, "glDeleteTextures") &&
         load(BindTexture, "glBindTexture") && load(TexImage2D, "glTexImage2D") &&
         load(TexParameteri, "glTexParameteri") && load(GenFramebuffers, "glGenFramebuffers") &&
         load(DeleteFramebuffers, "glDeleteFramebuffers") &&
         load(BindFramebuffer, "glBindFramebuffer") &&
         load(FramebufferTexture2D, "glFramebufferTexture2D") &&
         load(CheckFramebufferStatus, "glCheckFramebufferStatus") &&
         load(BlitFramebuffer, "glBlitFramebuffer") &&
         load(BlendFuncSeparate, "glBlendFuncSeparate");
}

}  // namespace plyfold::app::gfx
