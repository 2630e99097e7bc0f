-- Step 8 of the upgrade, last script: the old send status goes, and so do the store's own dictionaries, which the
-- program now supplies itself.

alter table [frm] drop column [status];

if object_id(N'[kra]', N'U') is not null
    drop table [kra];

if object_id(N'[usk]', N'U') is not null
    drop table [usk];

create index [okres] on [frm] ([okres] desc, [typ]);
