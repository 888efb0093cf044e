#pragma once

#include <functional>
#include <string>

namespace paw::platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The ad consent form: an information update, then a form to load and show where consent is
// required. The service keeps the player's answer between runs. Every callback comes on the main
// thread; an empty error is success.
class ConsentService {
public:
    using Form = int; // 0 is none
    virtual ~ConsentService() = default;
    virtual void requestInfoUpdate(bool tagForUnderAgeOfConsent,
                                   std::function<void(const std::string& error)> done) = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(std::function<void(Form form, const std::string& error)> done) = 0;
    virtual void showForm(Form form, std::function<void(const std::string& error)> dismissed) = 0;
    virtual ConsentStatus status() const = 0;
    virtual void reset() = 0;
};

} // namespace paw::platform
