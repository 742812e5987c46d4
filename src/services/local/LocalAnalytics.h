// The analytics services, as writers of one file. They drop the keys that they are given.
#pragma once

#include <memory>
#include <utility>

#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/Metrics.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/analytics/Social.h"

namespace services {

// A forward declaration is enough here, because a shared_ptr member can be held, moved and
// destroyed while its type is incomplete. Only the source file, which calls Write, needs the full
// class.
class AnalyticsFile;

/// Always starts, and has no screens to cover the game with.
class LocalSocial final : public Social {
public:
    bool IsInitialised() const override { return _initialised; }
    void Start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override {}

private:
    // Stays false until the queued callback of Start runs, so it is still false just after a call
    // to Start.
    bool _initialised = false;
};

// Writes its calls under the service name "product". Logging and usage periods are settings that
// leave no line.
class LocalProductAnalytics final : public ProductAnalytics {
public:
    explicit LocalProductAnalytics(std::shared_ptr<AnalyticsFile> file) : _file(std::move(file)) {}

    void SetLogging(bool /*enabled*/) override {}
    void Start(const std::string& apiKey) override;
    void TrackUsagePeriods(bool /*enabled*/) override {}
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const ParameterValue& value) override;
    void SetUserPropertyOnce(const std::string& name, int value) override;

private:
    std::shared_ptr<AnalyticsFile> _file;
};

// Writes its calls under the service name "attribution". The first line comes from StartSending,
// since Initialise records nothing.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(std::shared_ptr<AnalyticsFile> file) : _file(std::move(file)) {}

    std::string Name() const override { return "local-attribution"; }
    // The same text in every run, so records of different launches cannot be told apart by it.
    std::string UserId() const override { return "local-user"; }
    void Initialise(const std::string& /*developerKey*/, const std::string& /*appId*/) override {}
    void StartSending() override;
    // Needs no preparation: LogAdRevenue writes its line whether or not this was called.
    void StartAdRevenue() override {}
    void SendEvent(const std::string& name, const TextParameters& parameters) override;
    void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                      const std::string& currency, const TextParameters& extra) override;

private:
    std::shared_ptr<AnalyticsFile> _file;
};

// Writes its calls under the service name "metrics". ReportAdRevenue flattens the revenue
// structure into named parameters, and uses the ad network as the name of the line.
class LocalMetrics final : public Metrics {
public:
    explicit LocalMetrics(std::shared_ptr<AnalyticsFile> file) : _file(std::move(file)) {}

    void Activate() override;
    void ReportEvent(const std::string& name, const Parameters& parameters) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;

private:
    std::shared_ptr<AnalyticsFile> _file;
};

/// Always available.
class LocalAnalyticsBackend final : public AnalyticsBackend, private BackendApp {
public:
    explicit LocalAnalyticsBackend(std::shared_ptr<AnalyticsFile> file) : _file(std::move(file)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    // The backend is its own app. The base is private, so the conversion to BackendApp works only
    // inside this class, and callers outside get that interface from here. The reference is good
    // for as long as the backend lives.
    BackendApp& DefaultApp() override { return *this; }

private:
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    // Shared with the other writers, so the file stays open until the last owner is gone.
    std::shared_ptr<AnalyticsFile> _file;
};

}  // namespace services
