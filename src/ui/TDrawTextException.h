// Errors raised while drawing text with a bitmap font, and while loading a font file.
#pragma once

#include <exception>
#include <memory>
#include <string>

class TBitmapFont;

class TPrivateException {
 public:
  std::string Description;
  // Weak, so that an error can outlive the font that failed (a font whose
  // load failed is dropped while its error travels up).
  std::weak_ptr<TBitmapFont> Offending;
};

class TDrawTextException : public std::exception {
 public:
  TPrivateException PrivateData;

  TDrawTextException() = default;
  explicit TDrawTextException(std::string description, std::weak_ptr<TBitmapFont> offending = {}) {
    PrivateData.Description = std::move(description);
    PrivateData.Offending = std::move(offending);
    message_ = ToString();
  }
  std::string ToString() const {
    return PrivateData.Description.empty() ? "The requested action could not be completed."
                                           : PrivateData.Description;
  }
  std::shared_ptr<TBitmapFont> GetFontObject() const { return PrivateData.Offending.lock(); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_ = "The requested action could not be completed.";
};

class TBitmapFontLoadException : public TDrawTextException {
 public:
  using TDrawTextException::TDrawTextException;
};
