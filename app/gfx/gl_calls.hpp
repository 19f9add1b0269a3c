#pragma once
// The OpenGL calls the window and its kept layers make themselves, one
// table loaded once through SDL's loader (the toolkit's OpenGL renderer
// loads its own). OpenGL 1.x's calls have no pointer types in the
// extension header, so they are named here. Everything in it is in the
// OpenGL 3.3 core profile the window asks for.
//
// Main thread only, with the window's GL context current.
#include <SDL.h>
#include <SDL_opengl.h>

namespace plyfold::app::gfx {

struct Gl {
  using GetStringFn = const GLubyte*(APIENTRY*)(GLenum);
  using GetIntegervFn = void(APIENTRY*)(GLenum, GLint*);
  using RectFn = void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei);
  using ClearColorFn = void(APIENTRY*)(GLfloat, GLfloat, GLfloat, GLfloat);
  using ClearFn = void(APIENTRY*)(GLbitfield);
  using FinishFn = void(APIENTRY*)();
  using CapabilityFn = void(APIENTRY*)(GLenum);
  using GenFn = void(APIENTRY*)(GLsizei, GLuint*);
  using DeleteFn = void(APIENTRY*)(GLsizei, const GLuint*);
  using BindTextureFn = void(APIENTRY*)(GLenum, GLuint);
  using TexImageFn = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                     const void*);
  using TexParameterFn = void(APIENTRY*)(GLenum, GLenum, GLint);

  GetStringFn GetString = nullptr;
  GetIntegervFn GetIntegerv = nullptr;
  PFNGLCREATESHADERPROC CreateShader = nullptr;
  PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
  PFNGLCOMPILESHADERPROC CompileShader = nullptr;
  PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
  PFNGLDELETESHADERPROC DeleteShader = nullptr;
  PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
  PFNGLATTACHSHADERPROC AttachShader = nullptr;
  PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
  PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
  PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
  RectFn Viewport = nullptr;
  ClearColorFn ClearColor = nullptr;
  ClearFn Clear = nullptr;
  FinishFn Finish = nullptr;
  CapabilityFn Enable = nullptr;
  CapabilityFn Disable = nullptr;
  RectFn Scissor = nullptr;
  // The kept layers' textures, framebuffers, copy and blending.
  GenFn GenTextures = nullptr;
  DeleteFn DeleteTextures = nullptr;
  BindTextureFn BindTexture = nullptr;
  TexImageFn TexImage2D = nullptr;
  TexParameterFn TexParameteri = nullptr;
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
  PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;

  // Loads every call; false when the driver lacks one.
  bool load_all();
};

}  // namespace plyfold::app::gfx
