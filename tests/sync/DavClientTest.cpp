#include "Await.h"
#include "FakeDavServer.h"
#include "sync/CalDavClient.h"
#include "sync/DavTransport.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

const DavCredentials Ann{QStringLiteral("ann"), QStringLiteral("secret")};

QByteArray multistatus(const QByteArray &responses)
{
    return R"(<?xml version="1.0"?><multistatus xmlns="DAV:">)" + responses + "</multistatus>";
}

QByteArray member(const QByteArray &href)
{
    return "<response><href>" + href
           + "</href><propstat><prop><getetag>\"1\"</getetag></prop>"
             "<status>HTTP/1.1 200 OK</status></propstat></response>";
}

FakeDavServer::Script always(const QByteArray &answer)
{
    return [answer](const FakeRequest &) { return answer; };
}

// A multistatus padded with blanks to exactly size bytes.
QByteArray paddedTo(qint64 size)
{
    const QByteArray answer = multistatus(member("/ann/cal/a.ics"));
    return answer + QByteArray(size - answer.size(), ' ');
}

QByteArray redirectTo(const QByteArray &location)
{
    return httpAnswer(301, {}, "Location: " + location + "\r\n");
}

struct Row {
    const char *name;
    std::function<void(FakeDavServer &)> script;
    SyncError error;
    int timeoutMs = DavTransport::DefaultTimeoutMs;
};

DavResult<std::vector<DavMember>> listOn(FakeDavServer &server, int timeoutMs = DavTransport::DefaultTimeoutMs)
{
    DavTransport transport(Ann, timeoutMs);
    CalDavClient client(transport);
    return await<std::vector<DavMember>>([&](auto done) { client.list(server.url("/ann/cal/"), done); });
}

} // namespace

// What the parts of an answer mean is the answer reader's to check; here,
// that the transport bounds what it reads and names what went wrong.
TEST(DavClient, RefusesHostileAndFailedAnswers)
{
    // clang-format off
    const Row rows[] = {
        {"a body at the limit",
         [](FakeDavServer &s) { s.answer(always(httpAnswer(207, paddedTo(DavTransport::MaxBodyBytes)))); },
         SyncError::None},
        {"a body past the limit",
         [](FakeDavServer &s) { s.answer(always(httpAnswer(207, paddedTo(DavTransport::MaxBodyBytes + 1)))); },
         SyncError::TooLarge},
        {"an endless chunked body", [](FakeDavServer &s) { s.beEndless(); }, SyncError::TooLarge},
        {"200 where 207 belongs",
         [](FakeDavServer &s) { s.answer(always(httpAnswer(200, multistatus(member("/ann/cal/a.ics"))))); },
         SyncError::InvalidAnswer},
        {"redirects without end", [](FakeDavServer &s) { s.answer(always(redirectTo("/ann/cal/"))); },
         SyncError::RefusedRedirect},
        {"a server that never answers", [](FakeDavServer &s) { s.beSilent(); }, SyncError::Timeout, 300},
    };
    // clang-format on
    for (const Row &row : rows) {
        FakeDavServer server;
        row.script(server);
        EXPECT_EQ(listOn(server, row.timeoutMs).error, row.error) << row.name;
    }
}

TEST(DavClient, ReachesNoServerThatIsDownOrNotSafe)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QUrl down(QStringLiteral("http://127.0.0.1:%1/ann/cal/").arg(closed.serverPort()));
    closed.close();
    // clang-format off
    const std::pair<QUrl, SyncError> rows[] = {
        {down, SyncError::Offline},
        {QUrl(QStringLiteral("http://dav.example.org/ann/cal/")), SyncError::RefusedAddress},
    };
    // clang-format on
    for (const auto &[url, error] : rows) {
        DavTransport transport(Ann);
        CalDavClient client(transport);
        EXPECT_EQ(await<std::vector<DavMember>>([&](auto done) { client.list(url, done); }).error, error)
            << url.toString().toStdString();
    }
}

// Every write names the ETag it read, or that nothing may be there yet, so
// that the server refuses it over a change made elsewhere.
TEST(DavClient, WritesOnlyOverTheKnownETag)
{
    using Write = std::function<SyncError(CalDavClient &, const QUrl &, const QByteArray &)>;
    const Write put = [](CalDavClient &client, const QUrl &url, const QByteArray &etag) {
        return await<QByteArray>([&](auto done) { client.put(url, "BEGIN:VCALENDAR", etag, done); }).error;
    };
    const Write remove = [](CalDavClient &client, const QUrl &url, const QByteArray &etag) {
        return await<Done>([&](auto done) { client.remove(url, etag, done); }).error;
    };
    // clang-format off
    const std::tuple<const char *, Write, QByteArray, QByteArray, QByteArray> rows[] = {
        {"a new event", put, {}, "if-none-match", "*"},
        {"a change", put, "\"e1\"", "if-match", "\"e1\""},
        {"a deletion", remove, "\"e1\"", "if-match", "\"e1\""},
    };
    // clang-format on
    for (const auto &[name, write, etag, header, value] : rows) {
        FakeDavServer server;
        server.answer(always(httpAnswer(412)));
        DavTransport transport(Ann);
        CalDavClient client(transport);
        EXPECT_EQ(write(client, server.url("/ann/cal/1.ics"), etag), SyncError::PreconditionFailed) << name;
        ASSERT_EQ(server.requests.size(), 1u) << name;
        EXPECT_EQ(server.requests[0].headers.value(header), value) << name;
    }
}

// A certificate of its own for 127.0.0.1, which no system trusts.
TEST(DavClient, RefusesACertificateTheSystemDoesNotTrust)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt's Schannel backend loads no PEM key and certificate, so no server with one can be made here";
#endif
    const QByteArray certificate = "-----BEGIN CERTIFICATE-----\n"
                                   "MIIBkDCCATagAwIBAgIUB+D5bgN8ZUUmQRFMkzNf8/DGA1wwCgYIKoZIzj0EAwIw\n"
                                   "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIwODIxNTYxM1oYDzIxMjYxMTE0\n"
                                   "MjE1NjEzWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
                                   "PQMBBwNCAASsFByv1ZfSfV/eeFsjLnbr9QG8RqfSVpWc0SDn00AfXucvUmW5HKul\n"
                                   "n5YAQAdAefZgi/1pnrvY+krq8h9SJHwBo2QwYjAdBgNVHQ4EFgQUrI8tbSAOhSXz\n"
                                   "Um3tXIPfPsbT3JQwHwYDVR0jBBgwFoAUrI8tbSAOhSXzUm3tXIPfPsbT3JQwDwYD\n"
                                   "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
                                   "IB/JT2LnjEL5785M+iEuQ1atsMGVo54HoHsbtZL2+KhsAiEAn3AkWOOK7lnVBu3p\n"
                                   "5zsgMcArZos+pNlftC0Z6cuxPnU=\n"
                                   "-----END CERTIFICATE-----\n";
    const QByteArray key = "-----BEGIN PRIVATE KEY-----\n"
                           "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgeWvDg3HwuZ54BsLp\n"
                           "i3E2JvilO5jjODtyznr5o4fKEj+hRANCAASsFByv1ZfSfV/eeFsjLnbr9QG8RqfS\n"
                           "VpWc0SDn00AfXucvUmW5HKuln5YAQAdAefZgi/1pnrvY+krq8h9SJHwB\n"
                           "-----END PRIVATE KEY-----\n";
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(certificate));
    configuration.setPrivateKey(QSslKey(key, QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    DavTransport transport(Ann);
    CalDavClient client(transport);
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/ann/cal/").arg(server.serverPort()));
    EXPECT_EQ(await<std::vector<DavMember>>([&](auto done) { client.list(url, done); }).error, SyncError::TlsError);
}

TEST(DavClient, RefusesAnswersThatLackWhatWasAskedFor)
{
    using Ask = std::function<SyncError(CalDavClient &, const QUrl &)>;
    const Ask discover = [](CalDavClient &client, const QUrl &url) {
        return await<QUrl>([&](auto done) { client.discover(url, done); }).error;
    };
    const Ask fetch = [](CalDavClient &client, const QUrl &url) {
        return await<std::vector<DavMember>>(
                   [&](auto done) { client.fetch(url, {url.resolved(QUrl(QStringLiteral("a.ics")))}, done); })
            .error;
    };
    const Ask changes = [](CalDavClient &client, const QUrl &url) {
        return await<CollectionChanges>([&](auto done) { client.changesSince(url, {}, done); }).error;
    };
    // clang-format off
    const std::tuple<const char *, Ask, QByteArray> rows[] = {
        {"discovery answered with nothing", discover, multistatus("")},
        {"a fetch without the calendar data", fetch, multistatus(member("/ann/cal/a.ics"))},
        {"a sync report without its token", changes, multistatus(member("/ann/cal/a.ics"))},
    };
    // clang-format on
    for (const auto &[name, ask, answer] : rows) {
        FakeDavServer server;
        server.answer(always(httpAnswer(207, answer)));
        DavTransport transport(Ann);
        CalDavClient client(transport);
        EXPECT_EQ(ask(client, server.url("/ann/cal/")), SyncError::InvalidAnswer) << name;
    }
}
